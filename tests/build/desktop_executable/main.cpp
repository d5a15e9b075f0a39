// The smallest program: what matters is how it is built.
int main() {
  return 0;
}
