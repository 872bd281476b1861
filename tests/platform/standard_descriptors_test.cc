#include "platform/standard_descriptors.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>
#include <string>

namespace quirnaldo {
namespace {

// What a child with `closed` shut sees: 0 when it may go on with every
// standard descriptor taken, 1 when it is refused with a message naming the
// closed one (`word`), 2 otherwise.
int ChildOutcome(std::initializer_list<int> closed, const char* word) {
  const pid_t child = fork();
  if (child == 0) {
    for (int fd : closed) close(fd);
    const auto refused = CheckStandardDescriptors();
    if (refused) {
      _exit(refused->find(word) != std::string::npos ? 1 : 2);
    }
    for (int fd : {0, 1, 2}) {
      if (fcntl(fd, F_GETFD) == -1) _exit(2);
    }
    _exit(0);
  }
  int status = 0;
  waitpid(child, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(StandardDescriptorsTest, ClosedInputOrOutputIsRefusedClosedErrorIsFilled) {
  struct Case {
    const char* name;
    std::initializer_list<int> closed;
    const char* word;
    int outcome;
  };
  const Case cases[] = {
      {"all open", {}, "", 0},
      {"input closed", {0}, "input", 1},
      {"output closed", {1}, "output", 1},
      {"error closed", {2}, "", 0},
      {"input and error closed", {0, 2}, "input", 1},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ChildOutcome(c.closed, c.word), c.outcome) << c.name;
  }
}

}  // namespace
}  // namespace quirnaldo
