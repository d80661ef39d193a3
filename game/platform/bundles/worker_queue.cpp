/*
 * Each action gets a thread of its own, and results come back through two lists that the main
 * thread empties in `Pump`. Separate locks guard the workers, the immediate actions and the
 * delayed ones; none is held while an action runs or a thread is joined. Ended threads are joined
 * by a later `RunAsync` or `Pump`.
 */
#include "game/platform/bundles/worker_queue.h"

#include <chrono>
#include <exception>

#include "engine/base/log.h"

namespace zenth::BundleHotFix {

void WorkerQueue::RunAsync(std::function<void()> action) {
  while (running.load() >= maxThreads) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  Reap(false);
  // Counted before the thread exists, so the next `RunAsync` sees this worker even if it has not
  // begun to run.
  ++running;
  auto done = std::make_shared<std::atomic<bool>>(false);
  std::thread thread([this, action = std::move(action), done] {
    try {
      action();
    } catch (const std::exception& error) {
      Log::Error("hot update worker failed: {}", error.what());
    } catch (...) {
      Log::Error("hot update worker failed");
    }
    --running;
    done->store(true);
  });
  std::lock_guard lock(workersLock);
  workers.push_back({std::move(thread), std::move(done)});
}

void WorkerQueue::QueueOnMainThread(std::function<void()> action, double delay) {
  if (delay == 0) {
    std::lock_guard lock(pendingLock);
    pending.push_back(std::move(action));
  } else {
    std::lock_guard lock(delayedLock);
    // The delay counts from the clock of the last `Pump`: after Pump(10.0) a delay of 0.5 is due
    // at 10.5, so Pump(10.4) leaves it and Pump(10.6) runs it.
    delayed.push_back({lastNow + delay, std::move(action)});
  }
}

void WorkerQueue::Pump(double now) {
  lastNow = now;
  std::vector<std::function<void()>> ready;
  {
    std::lock_guard lock(pendingLock);
    ready.swap(pending);
  }
  {
    std::lock_guard lock(delayedLock);
    for (auto it = delayed.begin(); it != delayed.end();) {
      if (it->due <= now) {
        ready.push_back(std::move(it->action));
        it = delayed.erase(it);
      } else {
        ++it;
      }
    }
  }
  // What these actions queue goes into the member lists, not into `ready`, and so waits for the
  // next `Pump`.
  for (std::function<void()>& action : ready) action();
  Reap(false);
}

void WorkerQueue::DropPending() {
  std::vector<std::function<void()>> dropped;
  std::vector<Delayed> droppedLater;
  {
    std::lock_guard lock(pendingLock);
    dropped.swap(pending);
  }
  std::lock_guard lock(delayedLock);
  droppedLater.swap(delayed);
}

void WorkerQueue::WaitForWorkers() { Reap(true); }

void WorkerQueue::Reap(bool all) {
  std::list<Worker> ended;
  {
    std::lock_guard lock(workersLock);
    for (auto it = workers.begin(); it != workers.end();) {
      auto next = std::next(it);
      if (all || it->done->load()) ended.splice(ended.end(), workers, it);
      it = next;
    }
  }
  for (Worker& worker : ended) worker.thread.join();
}

}  // namespace zenth::BundleHotFix
