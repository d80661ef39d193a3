// The hot update's worker side: transfers, unpacking and the worker queue. These tests also build alone under the
// thread checker, in every ordinary build (the option ZENTH_TSAN_WORKERS): `ctest -R bundle-workers-tsan`. The whole
// update, main thread included, runs under it in a build of its own:
//   cmake -S . -B build/tsan -G Ninja -DZENTH_SANITIZE=thread && cmake --build build/tsan --target unit-tests
//   build/tsan/unit-tests --gtest_filter='HotUpdate*:BundleLoader*:BundleWorker*'
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <mutex>
#include <stdexcept>
#include <thread>

#include "engine/base/files.h"
#include "engine/base/log.h"
#include "game/platform/bundles/bundle_download.h"
#include "game/platform/bundles/hot_update_http.h"
#include "game/platform/bundles/lzma_alone.h"
#include "game/platform/bundles/worker_queue.h"
#include "tests/game/platform/bundles/httpd.h"

namespace zenth {
namespace {

// The same size and seed give the same bytes. Without i / 97 the pattern would repeat every 256
// bytes; with it, for seed 1, byte 0 is 7 and byte 256 is 9, so data joined at a wrong offset does
// not compare equal.
std::string Bytes(size_t size, unsigned seed) {
  std::string bytes(size, '\0');
  for (size_t i = 0; i < size; ++i) bytes[i] = static_cast<char>((i * 131 + seed * 7 + i / 97) & 0xff);
  return bytes;
}

class BundleWorkersTest : public testing::Test {
 protected:
  BundleWorkersTest() {
    local = std::filesystem::temp_directory_path() / ("zenth-workers-" + std::to_string(::getpid()));
    std::filesystem::remove_all(local);
    std::filesystem::create_directories(local);
  }
  ~BundleWorkersTest() override { std::filesystem::remove_all(local); }

  // Whatever the address, the target is the same local file, so a file left there beforehand is
  // what the download continues from. The stop flag `never` stays false.
  BundleDownload Download(const std::string& url) { return BundleDownload::Run(url, local / "a.7z", never); }
  std::string Local() const { return ReadFile(local / "a.7z").value_or("<none>"); }

  testing_support::Httpd server;
  Path local;
  std::atomic<bool> never{false};
};

TEST_F(BundleWorkersTest, APartialFileIsContinuedFromItsLength) {
  const std::string file = Bytes(2048, 1);
  server.Write("a.7z", file);
  WriteFileSafely(local / "a.7z", file.substr(0, 600));
  const BundleDownload result = Download(server.Url("a.7z"));
  EXPECT_EQ(result.outcome, BundleDownload::Outcome::Complete) << result.error;
  // Counts what this run fetched, not the file's size: 2048 - 600 = 1448.
  EXPECT_EQ(result.added, 1448);
  EXPECT_EQ(Local(), file);

  // Already whole: nothing more is fetched.
  EXPECT_EQ(Download(server.Url("a.7z")).added, 0);
  EXPECT_EQ(Local(), file);
}

// Asking from offset 100 of 5000 bytes must give status 206 and the remaining 4900, handed over in
// pieces of at most 1024 bytes.
TEST_F(BundleWorkersTest, ChunksAreAtMostTheAskedSize) {
  server.Write("a.7z", Bytes(5000, 2));
  size_t largest = 0, total = 0;
  const HotUpdateHttp::Range range =
      HotUpdateHttp::GetRange(server.Url("a.7z"), 100, never, [&](std::string_view bytes, bool) {
        largest = std::max(largest, bytes.size());
        total += bytes.size();
      });
  EXPECT_TRUE(range.complete) << range.error;
  EXPECT_EQ(range.status, 206);
  EXPECT_EQ(total, 4900u);
  EXPECT_LE(largest, 1024u);
}

TEST_F(BundleWorkersTest, ServersThatMisbehaveFailTheAttempt) {
  const std::string file = Bytes(3000, 3);
  server.Write("a.7z", file);
  struct Case {
    const char* name;
    std::string url;
    std::string partial;
    BundleDownload::Outcome outcome;
    std::string error;
    std::string after;
  };
  const std::string prefix = file.substr(0, 600);
  // `after` is what the local file must hold afterwards. When the server ignores the range and
  // sends everything, the partial file must be replaced, not added to. The cut reply delivers all
  // 3000 bytes but promises 3100, so it fails with the bytes kept. A local file of 3005 bytes
  // cannot be a beginning of 3000 and is deleted.
  const Case cases[] = {
      {"no length", server.Url("cgi-bin/nolength?a.7z"), prefix, BundleDownload::Outcome::Failed, "no content length",
       prefix},
      {"ranges ignored", server.Url("cgi-bin/norange?a.7z"), prefix, BundleDownload::Outcome::Complete, "", file},
      {"cut short", server.Url("cgi-bin/cut?a.7z"), "", BundleDownload::Outcome::Failed, "", file},
      {"local file too long", server.Url("a.7z"), file + "extra", BundleDownload::Outcome::Failed, "deleted", "<none>"},
      {"no such file", server.Url("b.7z"), "", BundleDownload::Outcome::Failed, "404", ""},
      {"not http", "file://" + (server.folder / "a.7z").string(), "", BundleDownload::Outcome::Failed, "", ""},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.name);
    std::filesystem::remove(local / "a.7z");
    if (!each.partial.empty()) WriteFileSafely(local / "a.7z", each.partial);
    const BundleDownload result = Download(each.url);
    EXPECT_EQ(result.outcome, each.outcome) << result.error;
    // An empty expected text is found in every string, so those cases leave the message open.
    EXPECT_NE(result.error.find(each.error), std::string::npos) << result.error;
    EXPECT_EQ(Local(), each.after);
  }
}

// At 256 bytes per 0.2 s the 20000 bytes would take over 15 s, so after 600 ms the transfer is
// still running, and ending within 3 s can only come from the stop flag. The result is written by
// the worker and may be read only after WaitForWorkers.
TEST_F(BundleWorkersTest, StoppingEndsATransferSoon) {
  server.Write("a.7z", Bytes(20000, 4));
  BundleHotFix::WorkerQueue queue;
  std::atomic<bool> stop{false};
  BundleDownload result;
  queue.RunAsync([&] { result = BundleDownload::Run(server.Url("cgi-bin/slow?a.7z"), local / "a.7z", stop); });
  std::this_thread::sleep_for(std::chrono::milliseconds(600));
  const auto start = std::chrono::steady_clock::now();
  stop = true;
  queue.WaitForWorkers();
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(3));
  EXPECT_EQ(result.outcome, BundleDownload::Outcome::Stopped);
  EXPECT_LT(Local().size(), 20000u);
}

TEST_F(BundleWorkersTest, UnpacksWhatXzPacksAndRefusesTheRest) {
  const std::string plain = Bytes(70000, 5);
  WriteFileSafely(local / "plain", plain);
  ASSERT_EQ(std::system(
                ("xz --format=lzma --keep --stdout " + (local / "plain").string() + " > " + (local / "packed").string())
                    .c_str()),
            0);
  const std::string packed = ReadFile(local / "packed").value();
  std::string longer = packed;
  // Bytes 5 to 12 of the header hold the unpacked size, lowest byte first. 0x20 and 0xff make
  // 0xff20 = 65312, less than the 70000 bytes the stream really holds.
  for (int i = 0; i < 8; ++i) longer[5 + i] = static_cast<char>(i == 0 ? 0x20 : i == 1 ? 0xff : 0);
  struct Case {
    const char* name;
    std::string bytes;
    bool unpacks;
  };
  const Case cases[] = {
      {"as xz wrote it", packed, true},
      {"cut in half", packed.substr(0, packed.size() / 2), false},
      {"only a header", packed.substr(0, 13), false},
      {"shorter than a header", packed.substr(0, 7), false},
      {"not LZMA", Bytes(4000, 6), false},
      {"states another size", longer, false},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.name);
    WriteFileSafely(local / "in", each.bytes);
    // An empty message means success. The output file is looked at only in that case.
    const std::string error = LzmaAlone::Decompress(local / "in", local / "out", never);
    EXPECT_EQ(error.empty(), each.unpacks) << error;
    if (each.unpacks) {
      EXPECT_EQ(ReadFile(local / "out").value(), plain);
    }
  }
}

// Covers the limit on threads, a job that throws, and the order and timing of callbacks. The jobs
// sleep 20 ms so that they overlap and the limit is actually reached for.
TEST(BundleWorkerQueueTest, RunsAtMostEightAndHandsResultsBackInOrder) {
  BundleHotFix::WorkerQueue queue;
  std::atomic<int> busy{0}, most{0};
  std::vector<int> order;
  std::mutex seen;
  std::vector<std::string> logged;
  Log::SetListener([&](Log::Level, std::string_view line) {
    std::lock_guard lock(seen);
    logged.emplace_back(line);
  });
  for (int i = 0; i < 20; ++i) {
    queue.RunAsync([&, i] {
      const int now = ++busy;
      // Raises `most` to `now` unless another worker has stored a higher value meanwhile; a failed
      // exchange loads the current value into `was` and the comparison is made again.
      for (int was = most.load(); now > was && !most.compare_exchange_weak(was, now);) {
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
      --busy;
      // The exception must stay inside the queue: it is logged once, and the thread still counts
      // as finished, so numThreads() gets back to 0.
      if (i == 3) throw std::runtime_error("boom");
    });
  }
  queue.WaitForWorkers();
  for (int i = 0; i < 5; ++i) queue.QueueOnMainThread([&, i] { order.push_back(i); });
  // Delays are measured by the time handed to Pump, not by a clock: this one is not due at 0.5 and
  // runs at 1.5.
  queue.QueueOnMainThread([&] { order.push_back(99); }, 1.0);
  queue.Pump(0.5);
  EXPECT_EQ(order, (std::vector<int>{0, 1, 2, 3, 4}));
  queue.Pump(1.5);
  EXPECT_EQ(order.back(), 99);
  // The listener refers to local variables, so it has to go before they do.
  Log::SetListener(nullptr);
  EXPECT_LE(most.load(), BundleHotFix::WorkerQueue::maxThreads);
  EXPECT_EQ(queue.numThreads(), 0);
  EXPECT_EQ(std::count_if(logged.begin(), logged.end(),
                          [](const std::string& line) { return line.find("boom") != std::string::npos; }),
            1);
}

}  // namespace
}  // namespace zenth

namespace zenth {
namespace {

// Twelve workers post 50 callbacks each while this thread pumps, and none of the 600 may be lost.
// The counter is a plain int because the callbacks run inside Pump, on this thread alone.
TEST(BundleWorkerQueueTest, ResultsPostedWhileTheMainThreadPumpsAllArrive) {
  BundleHotFix::WorkerQueue queue;
  int arrived = 0;
  for (int worker = 0; worker < 12; ++worker) {
    queue.RunAsync([&] {
      for (int i = 0; i < 50; ++i) queue.QueueOnMainThread([&] { ++arrived; });
    });
    queue.Pump(worker);
  }
  queue.WaitForWorkers();
  // This last Pump has to follow WaitForWorkers; before it, a worker could still post callbacks
  // that nothing would run.
  queue.Pump(100);
  EXPECT_EQ(arrived, 600);
  EXPECT_EQ(queue.numThreads(), 0);
}

}  // namespace
}  // namespace zenth
