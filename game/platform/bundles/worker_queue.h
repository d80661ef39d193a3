#pragma once

#include <atomic>
#include <functional>
#include <list>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace zenth::BundleHotFix {

/// Runs the hot update's transfers and decoding on worker threads, at most `maxThreads` at once, and hands their
/// results back to the main thread, which runs them in `Pump`.
class WorkerQueue {
 public:
  static constexpr int maxThreads = 8;

  ~WorkerQueue() { WaitForWorkers(); }

  /// Runs `action` on a new worker, first waiting while `maxThreads` are busy. An exception it throws is logged.
  void RunAsync(std::function<void()> action);
  /// Runs `action` in the first `Pump` at or after `now + delay` seconds of the game clock that `Pump` is given.
  void QueueOnMainThread(std::function<void()> action, double delay = 0);
  /// Main thread: runs what is due, in order, outside the locks.
  void Pump(double now);
  /// Forgets the main-thread actions not yet run.
  void DropPending();
  /// Blocks until every worker has ended.
  void WaitForWorkers();

  int numThreads() const { return running.load(); }

 private:
  struct Worker {
    std::thread thread;
    std::shared_ptr<std::atomic<bool>> done;
  };
  struct Delayed {
    double due;
    std::function<void()> action;
  };

  void Reap(bool all);

  std::atomic<int> running{0};
  std::mutex workersLock;
  std::list<Worker> workers;
  std::mutex pendingLock;
  std::vector<std::function<void()>> pending;
  std::mutex delayedLock;
  std::vector<Delayed> delayed;
  std::atomic<double> lastNow{0};
};

}  // namespace zenth::BundleHotFix
