// SPDX-FileCopyrightText: 2026 The Kelvora authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The Windows session channel's name, claim and server check, with the Win32 calls alone.
#include <windows.h>

#include <sddl.h>

#include <memory>
#include <string>

#include "desktop/instance/named_pipe.h"

namespace kelvora::named_pipe {

namespace {

// Names the channel after the user and logon session, claims that name by creating its first pipe
// instance, and compares user SIDs to tell who serves a connected pipe. All three rest on
// user_sid_of(), which reads the user from a process token. Failures come back as an empty string,
// `failed` or false with the reason in `error`, which must not be null. Tokens, process handles
// and memory from Win32 sit in owning pointers, so early returns release them too.
std::string system_error(DWORD code) {
  char* text = nullptr;
  // With ALLOCATE_BUFFER the system allocates the text and writes its address through the buffer
  // argument, hence the cast of `&text`.
  const DWORD size = FormatMessageA(
      FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
      nullptr, code, 0, reinterpret_cast<char*>(&text), 0, nullptr);
  std::string message =
      size > 0 && text ? std::string(text, size) : "error " + std::to_string(code);
  if (text) LocalFree(text);
  while (!message.empty() && (message.back() == '\n' || message.back() == '\r')) message.pop_back();
  return message;
}

// unique_ptr itself skips only null, while some Win32 calls report failure as
// INVALID_HANDLE_VALUE.
struct HandleCloser {
  void operator()(void* handle) const {
    if (handle && handle != INVALID_HANDLE_VALUE) CloseHandle(handle);
  }
};
using Handle = std::unique_ptr<void, HandleCloser>;

struct LocalFreer {
  void operator()(void* memory) const { LocalFree(memory); }
};

// The user SID of `process`'s token, as its string form ("S-1-5-21-..."); empty on failure.
std::wstring user_sid_of(HANDLE process, std::string* error) {
  HANDLE raw_token = nullptr;
  if (!OpenProcessToken(process, TOKEN_QUERY, &raw_token)) {
    *error = "cannot read the process's user: " + system_error(GetLastError());
    return {};
  }
  const Handle token(raw_token);
  DWORD size = 0;
  // A SID varies in length, so this first call is expected to fail and only reports the size
  // needed.
  GetTokenInformation(raw_token, TokenUser, nullptr, 0, &size);
  std::string buffer(size, '\0');
  if (size == 0 || !GetTokenInformation(raw_token, TokenUser, buffer.data(), size, &size)) {
    *error = "cannot read the process's user: " + system_error(GetLastError());
    return {};
  }
  wchar_t* text = nullptr;
  // The SID pointer leads into `buffer`, which must stay alive until the conversion is done.
  if (!ConvertSidToStringSidW(reinterpret_cast<TOKEN_USER*>(buffer.data())->User.Sid, &text)) {
    *error = "cannot read the process's user: " + system_error(GetLastError());
    return {};
  }
  const std::unique_ptr<void, LocalFreer> owned(text);
  // The returned string is copied from `text` before `owned` frees it.
  return text;
}

}  // namespace

std::wstring pipe_name(const std::wstring& app_id, std::string* error) {
  const std::wstring sid = user_sid_of(GetCurrentProcess(), error);
  if (sid.empty()) return {};
  DWORD session = 0;
  if (!ProcessIdToSessionId(GetCurrentProcessId(), &session)) {
    *error = "cannot read the logon session: " + system_error(GetLastError());
    return {};
  }
  // For app id "app", SID S-1-5-21-7 and session 2 this gives \\.\pipe\app-S-1-5-21-7-2.
  return L"\\\\.\\pipe\\" + app_id + L"-" + sid + L"-" + std::to_wstring(session);
}

NameClaim::~NameClaim() {
  release();
}

NameClaim::Result NameClaim::claim(const std::wstring& name, std::string* error) {
  // An instance still held from an earlier claim of the same name would make this one come back as
  // `taken`.
  release();
  const std::wstring sid = user_sid_of(GetCurrentProcess(), error);
  if (sid.empty()) return Result::failed;
  // Protected, so nothing is inherited: this user alone, with every right; nobody else at all.
  const std::wstring descriptor_text = L"D:P(A;;GA;;;" + sid + L")";
  PSECURITY_DESCRIPTOR descriptor = nullptr;
  if (!ConvertStringSecurityDescriptorToSecurityDescriptorW(
          descriptor_text.c_str(), SDDL_REVISION_1, &descriptor, nullptr)) {
    *error = "cannot describe the channel's access: " + system_error(GetLastError());
    return Result::failed;
  }
  const std::unique_ptr<void, LocalFreer> owned(descriptor);
  // FALSE keeps child processes from inheriting the handle, which could hold the name after
  // release().
  SECURITY_ATTRIBUTES attributes{sizeof(attributes), descriptor, FALSE};
  // The first instance or nothing: a name that exists, whoever made it, is not claimed.
  HANDLE pipe = CreateNamedPipeW(
      name.c_str(), PIPE_ACCESS_DUPLEX | FILE_FLAG_FIRST_PIPE_INSTANCE | FILE_FLAG_OVERLAPPED,
      PIPE_TYPE_BYTE | PIPE_READMODE_BYTE | PIPE_WAIT | PIPE_REJECT_REMOTE_CLIENTS,
      PIPE_UNLIMITED_INSTANCES, 0, 0, 0, &attributes);
  if (pipe == INVALID_HANDLE_VALUE) {
    const DWORD code = GetLastError();
    // Asking for the first instance of an existing name fails with access denied. `error` stays
    // untouched for `taken`.
    if (code == ERROR_ACCESS_DENIED || code == ERROR_PIPE_BUSY) return Result::taken;
    *error = "cannot make the channel: " + system_error(code);
    return Result::failed;
  }
  _pipe = pipe;
  return Result::claimed;
}

void NameClaim::release() {
  if (_pipe) CloseHandle(_pipe);
  // Cleared so that a second release(), or the destructor after one, closes nothing twice. A pipe
  // name disappears with its last instance, so releasing before the listener has one gives the
  // name up.
  _pipe = nullptr;
}

bool server_is_this_user(void* handle, std::string* error) {
  ULONG server_pid = 0;
  if (!GetNamedPipeServerProcessId(handle, &server_pid)) {
    *error = "cannot tell who serves the channel: " + system_error(GetLastError());
    return false;
  }
  // The limited query right is enough to open the process's token, and asks for less than full
  // query access.
  const Handle server(OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, server_pid));
  if (!server) {
    *error = "cannot tell who serves the channel: " + system_error(GetLastError());
    return false;
  }
  const std::wstring theirs = user_sid_of(server.get(), error);
  const std::wstring mine = user_sid_of(GetCurrentProcess(), error);
  // Checked before comparing, because two failed reads would be equal empty strings and pass as
  // the same user.
  if (theirs.empty() || mine.empty()) return false;
  if (theirs != mine) {
    *error = "the channel is served by another account";
    return false;
  }
  return true;
}

}  // namespace kelvora::named_pipe
