/*
 * Runs the bake's jobs stage by stage and skips those whose inputs and files are unchanged. Static
 * Step objects register their plans; Bake calls the plans of a stage, then Run spreads the
 * resulting jobs over threads. The ledger carries fingerprints and file lists from one bake to the
 * next, which also shows which files nobody makes any more.
 */
#include "tools/bake/steps/bakery.h"

#include <atomic>
#include <fstream>
#include <map>
#include <mutex>
#include <set>
#include <thread>

#include "engine/base/log.h"
#include "engine/base/strings.h"

namespace zenth::bake {
namespace {

// A function-local static exists from its first use, so Step objects in any file can register
// whatever the order of static initialisation.
std::multimap<Stage, void (*)(Bakery&)>& Steps() {
  static std::multimap<Stage, void (*)(Bakery&)> steps;
  return steps;
}

/// What a job last read and wrote. The fingerprint of a job that failed is empty.
struct Record {
  std::string fingerprint;
  std::vector<Path> files;
};
using Ledger = std::map<std::string, Record>;

// A line holds name, fingerprint and files, separated by tabs, so none of these may contain a tab
// or newline. Without a ledger all jobs run.
Ledger ReadLedger(const Path& path) {
  Ledger ledger;
  const std::string text = ReadFile(path).value_or("");
  for (std::string_view line : Split(text, '\n')) {
    const std::vector<std::string_view> cells = Split(line, '\t');
    if (cells.size() >= 2) ledger[std::string(cells[0])] = {std::string(cells[1]), {cells.begin() + 2, cells.end()}};
  }
  return ledger;
}

void WriteLedger(const Path& path, const Ledger& ledger) {
  std::string text;
  for (const auto& [name, record] : ledger) {
    text += name + '\t' + record.fingerprint;
    for (const Path& file : record.files) text += '\t' + file.string();
    text += '\n';
  }
  WriteFileSafely(path, text);
}

void RemoveLeftovers(const Path& build, const Ledger& before, const Ledger& after) {
  std::set<Path> wanted;
  for (const auto& [name, record] : after) wanted.insert(record.files.begin(), record.files.end());
  for (const auto& [name, record] : before) {
    for (const Path& file : record.files) {
      // A file that has moved to another job is still wanted and stays.
      if (!wanted.contains(file)) std::filesystem::remove(build / file);
    }
  }
}

class Run {
 public:
  explicit Run(const Path& build) : build(build), before(ReadLedger(build / "baking/ledger")) {}

  void Do(const std::vector<Job>& jobs) {
    std::vector<std::string> fingerprints;
    // Hashed before the workers start, because inputHashes has no lock.
    for (const Job& job : jobs) fingerprints.push_back(Fingerprint(job));
    std::atomic<size_t> next = 0;
    std::vector<std::jthread> workers;
    for (unsigned i = 0; i < std::max(1u, std::thread::hardware_concurrency()); ++i) {
      // Each index goes to one worker. The jthreads join when the vector is destroyed, so Do
      // returns only after the last job.
      workers.emplace_back([&] {
        for (size_t index; (index = next++) < jobs.size();) Do(jobs[index], fingerprints[index]);
      });
    }
  }

  bool Finish() {
    RemoveLeftovers(build, before, after);
    WriteLedger(build / "baking/ledger", after);
    return !failed;
  }

  std::atomic<bool> failed = false;

 private:
  std::string Fingerprint(const Job& job) {
    std::string hashes;
    for (const Path& input : job.inputs) {
      auto [known, isNew] = inputHashes.try_emplace(input);
      if (isNew) {
        for (const Path& file : is_directory(input) ? FilesBelow(input) : std::vector{input}) {
          // The relative path is hashed too, so renaming a file in a folder counts as a change.
          const std::string bytes = file.lexically_relative(input).string() + ReadFile(file).value_or("");
          known->second = known->second * 31 + std::hash<std::string>()(bytes);
        }
      }
      hashes += std::to_string(known->second) + ' ';
    }
    return std::to_string(std::hash<std::string>()(hashes));
  }

  // A failed job's empty fingerprint never matches, so it runs again. Files are tested for
  // existence, not content.
  bool IsFresh(const Job& job, const std::string& fingerprint) const {
    const auto record = before.find(job.name);
    return record != before.end() && record->second.fingerprint == fingerprint &&
           std::ranges::all_of(record->second.files, [this](const Path& file) { return exists(build / file); });
  }

  void Do(const Job& job, const std::string& fingerprint) {
    Record record{fingerprint};
    if (IsFresh(job, fingerprint)) {
      // Keeps the old file list; without it RemoveLeftovers would delete the files of a skipped
      // job.
      record = before.at(job.name);
    } else {
      Output output(build);
      try {
        job.run(output);
      } catch (const std::exception& error) {
        Log::Error("{}: {}", job.name, error.what());
        record.fingerprint.clear();
        failed = true;
      }
      record.files = output.files();
    }
    const std::lock_guard lock(mutex);
    after[job.name] = std::move(record);
  }

  const Path build;
  const Ledger before;
  Ledger after;
  std::map<Path, size_t> inputHashes;
  std::mutex mutex;
};

}  // namespace

Path Output::Claim(const Path& relative) {
  claimed.push_back(relative);
  std::filesystem::create_directories((build / relative).parent_path());
  return build / relative;
}

void Output::WriteAsset(const Path& name, std::string_view bytes) {
  std::ofstream file(Asset(name), std::ios::binary);
  // The flush brings a write error to light here, where it can still throw.
  if (!file.write(bytes.data(), bytes.size()).flush()) throw std::runtime_error("cannot write " + name.string());
}

Step::Step(Stage stage, void (*plan)(Bakery&)) { Steps().emplace(stage, plan); }

bool Bake(const Path& root, const Path& build) {
  Run run(build);
  for (Stage stage : {Stage::Sources, Stage::Derived, Stage::Packed}) {
    // Built anew for each stage, after the earlier jobs are done, so a plan can list the files
    // they made.
    Bakery bakery{root / "content", root / "tools/bake/steps", build / "assets", build / "baking"};
    for (const auto& [stepStage, plan] : Steps()) {
      try {
        if (stepStage == stage) plan(bakery);
      } catch (const std::exception& error) {
        Log::Error("{}", error.what());
        run.failed = true;
      }
    }
    run.Do(bakery.jobs);
  }
  return run.Finish();
}

}  // namespace zenth::bake
