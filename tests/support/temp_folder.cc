/*
 * Gives each test its own current folder and removes it afterwards, even when the test made files
 * immutable or took away permissions. The helpers work on names relative to that folder and ask
 * the system directly about links, open descriptors and attributes. One of them forks to run code
 * as an unprivileged user.
 */
#include "support/temp_folder.h"

#include <fcntl.h>
#include <grp.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <system_error>

namespace quirnaldo::testing {

namespace fs = std::filesystem;

void TempFolderTest::SetUp() {
  std::string pattern =
      (fs::temp_directory_path() / "quirnaldo-test-XXXXXX").string();
  // On failure this returns from SetUp with folder_ still empty, which TearDown relies on.
  ASSERT_NE(mkdtemp(pattern.data()), nullptr) << "cannot make a temp folder";
  folder_ = pattern;
  previous_ = fs::current_path();
  fs::current_path(folder_);
}

void TempFolderTest::TearDown() {
  if (folder_.empty()) return;
  fs::current_path(previous_);
  std::error_code ignored;
  // An immutable folder refuses changes to its entries and its own mode, so the flag goes first.
  // Only the folder and its direct entries are cleared, not deeper ones.
  SetImmutable(folder_.string(), false);
  for (const fs::directory_entry& entry :
       fs::directory_iterator(folder_, ignored)) {
    SetImmutable(entry.path().string(), false);
  }
  // A test may have removed write permission, without which a user other than root could not
  // delete the entries.
  fs::permissions(folder_, fs::perms::owner_all, fs::perm_options::add,
                  ignored);
  fs::remove_all(folder_, ignored);
}

void WriteFileBytes(const std::string& name, std::string_view bytes) {
  std::ofstream out(name, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  if (!out) throw std::runtime_error("cannot write " + name);
}

std::string ReadFileBytes(const std::string& name) {
  std::ifstream in(name, std::ios::binary);
  if (!in) throw std::runtime_error("cannot read " + name);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

bool FileExists(const std::string& name) {
  std::error_code ignored;
  // Looks at the link itself, so a dangling symbolic link counts as existing.
  return fs::exists(fs::symlink_status(name, ignored));
}

bool IsOpenInThisProcess(const std::string& name) {
  std::error_code error;
  // The links in /proc/self/fd hold absolute, resolved paths, so the name must be resolved before
  // comparing. A name that does not exist gives false.
  const fs::path target = fs::canonical(name, error);
  if (error) return false;
  for (const fs::directory_entry& entry :
       fs::directory_iterator("/proc/self/fd", error)) {
    std::error_code unreadable;
    const fs::path held = fs::read_symlink(entry.path(), unreadable);
    if (!unreadable && held == target) return true;
  }
  return false;
}

bool PermissionBitsBindUs() { return geteuid() != 0; }

int RunWithoutPrivileges(const std::function<int()>& body) {
  constexpr uid_t kNobody = 65534;
  const pid_t child = fork();
  if (child < 0) return -1;
  if (child == 0) {
    // The user id changes last, since giving it up also gives up the right to change groups.
    if (geteuid() == 0 && (setgroups(0, nullptr) != 0 || setgid(kNobody) != 0 ||
                           setuid(kNobody) != 0)) {
      _exit(127);
    }
    // Stays 126 when `body` throws. 127 is kept for a failed change of user, so a body returning
    // 127 is reported as -1.
    int status = 126;
    try {
      status = body();
    } catch (...) {
    }
    // _exit skips the exit handlers and stdio buffers copied from the parent, which would
    // otherwise run or be written twice.
    _exit(status);
  }
  int status = 0;
  if (waitpid(child, &status, 0) != child || !WIFEXITED(status) ||
      WEXITSTATUS(status) == 127) {
    return -1;
  }
  return WEXITSTATUS(status);
}

bool SetImmutable(const std::string& name, bool immutable) {
  // Read access is enough for the flags, and O_NONBLOCK keeps the open from hanging on a FIFO.
  const int descriptor = open(name.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (descriptor < 0) return false;
  int flags = 0;
  bool done = ioctl(descriptor, FS_IOC_GETFLAGS, &flags) == 0;
  if (done) {
    // Changes one bit of the flags just read, so the file's other attributes survive.
    flags = immutable ? flags | FS_IMMUTABLE_FL : flags & ~FS_IMMUTABLE_FL;
    done = ioctl(descriptor, FS_IOC_SETFLAGS, &flags) == 0;
  }
  close(descriptor);
  return done;
}

}  // namespace quirnaldo::testing
