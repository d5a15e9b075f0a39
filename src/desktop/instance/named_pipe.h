// SPDX-FileCopyrightText: 2026 The Kelvora authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The Windows session channel's own rules, in plain Win32: a pipe name for this user and logon
// session, a claim on that name that no other account can hold first, and a check of who serves
// a pipe. The Qt listener and client build on it.
#pragma once

#include <string>

namespace kelvora::named_pipe {

// \\.\pipe\<app_id>-<user SID>-<session id>: each user's logon session has a channel of its
// own. Empty, with the reason in `error`, when the user or the session cannot be read.
std::wstring pipe_name(const std::wstring& app_id, std::string* error);

// A claim on a pipe name: the pipe's first instance, made so that only this user may open it or
// add instances to it. It takes no clients; the listener's instances do.
class NameClaim {
 public:
  enum class Result {
    claimed,  // the name was free and is this process's now
    taken,    // a pipe of this name exists already (a running copy, or another account's)
    failed,   // the reason is in `error`
  };

  NameClaim() = default;
  ~NameClaim();
  NameClaim(const NameClaim&) = delete;
  NameClaim& operator=(const NameClaim&) = delete;

  Result claim(const std::wstring& name, std::string* error);
  // Closes the first instance (once the listener's own instances hold the name).
  void release();

 private:
  void* _pipe = nullptr;
};

// True when the process at the server end of the connected pipe `handle` runs as this user; a
// pipe another account made first fails this, so a start never hands anything to it.
bool server_is_this_user(void* handle, std::string* error);

}  // namespace kelvora::named_pipe
