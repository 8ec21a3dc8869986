// Cases that need a process of their own: one that puts a limit on itself, and one about
// permissions, which root would walk past.
#pragma once

#include <functional>

// Runs body in a child process. An expectation that fails there is printed as it fails and
// fails the calling test, and so does a child that dies or exits otherwise.
void InChildProcess(const std::function<void()>& body);

// The same, in a child that first gives up root for the user nobody (uid and gid 65534), so
// that permissions hold for it as they do for a player; run by another user, the child stays
// that user. body makes its own temporary folders: nobody may not enter a folder of root's.
void AsUnprivilegedUser(const std::function<void()>& body);
