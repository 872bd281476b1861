// A pipe that signal handlers write a byte to, so that a key wait in
// poll(2) wakes up at once to redraw after a resize or a continue.
#ifndef QUIRNALDO_PLATFORM_WAKE_PIPE_H_
#define QUIRNALDO_PLATFORM_WAKE_PIPE_H_

namespace quirnaldo {

class WakePipe {
 public:
  WakePipe();
  ~WakePipe();
  WakePipe(const WakePipe&) = delete;
  WakePipe& operator=(const WakePipe&) = delete;

  int read_fd() const { return read_fd_; }
  int write_fd() const { return write_fd_; }
  // Empties the pipe.
  void Drain();

 private:
  int read_fd_ = -1;
  int write_fd_ = -1;
};

}  // namespace quirnaldo

#endif  // QUIRNALDO_PLATFORM_WAKE_PIPE_H_
