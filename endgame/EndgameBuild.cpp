/*
 * Fills a TableSet with solved endgame tables, one material and its mirror at a time. BuildGame
 * walks piece counts upward and, within a count, Men() counts upward. Each pair is either read
 * from the directory or queued as a Job, and SolveJobs runs a step's jobs on a pool of threads
 * that also write their files. Solved tables go into the shared set after each step, so later
 * steps' solving can read them. A shared atomic position counter drives the progress callback.
 */
#include "EndgameBuild.h"

#include <chrono>
#include <filesystem>
#include <thread>

#include "EndgameFile.h"

namespace endgame {
namespace {

// One pair to solve, named by the material with the smaller key. result stays empty when the solve
// was stopped, and error holds a WriteTable failure.
struct Job {
    Material material;
    std::optional<SolvedPair> result;
    std::string error;
};

std::string PathIn(const std::string& dir, const Material& m, GameType type) {
    return (std::filesystem::path(dir) / TableFileName(m, type)).string();
}

// A missing or unreadable file counts as zero bytes.
std::uint64_t FileBytes(const std::string& path) {
    std::error_code ec;
    const auto size = std::filesystem::file_size(path, ec);
    return ec ? 0 : size;
}

// Takes a finished pair from disk when both files are there and sound.
bool ReadPair(const std::string& dir, const Material& m, GameType type, TableSet& set,
              BuildReport& report) {
    // A material equal to its mirror has a single file. Otherwise the mirror is read only if the
    // first file is Ok, and both must be Ok. A missing file fails quietly, while a damaged one is
    // reported; either way the pair is solved again.
    const bool symmetric = m == m.Mirror();
    std::vector<std::uint8_t> first, second;
    std::string error;
    const ReadStatus a = ReadTable(PathIn(dir, m, type), m, type, first, error);
    ReadStatus b = ReadStatus::Ok;
    if (!symmetric && a == ReadStatus::Ok)
        b = ReadTable(PathIn(dir, m.Mirror(), type), m.Mirror(), type, second, error);
    if (a == ReadStatus::Damaged || b == ReadStatus::Damaged)
        report.messages.push_back(error + " (solved again)");
    if (a != ReadStatus::Ok || b != ReadStatus::Ok) return false;
    set.Put(m, std::move(first));
    if (!symmetric) set.Put(m.Mirror(), std::move(second));
    return true;
}

void SolveJobs(std::vector<Job>& jobs, GameType type, const BuildOptions& options,
               const TableSet& set, std::atomic<std::uint64_t>& done, BuildProgress& progress) {
    // Threads claim jobs through fetch_add, so each job is solved by exactly one thread. running
    // counts the workers that have not yet finished, and the progress loop polls it.
    std::atomic<std::size_t> next{0};
    std::atomic<int> running{0};
    const auto work = [&] {
        for (std::size_t j; (j = next.fetch_add(1)) < jobs.size();) {
            Job& job = jobs[j];
            job.result = SolvePair(job.material, type, set, options.stop, true, &done);
            // A stopped solve or an in-memory build writes nothing. A failed write leaves its text
            // in job.error, which makes BuildGame end the build incomplete.
            if (!job.result || options.directory.empty()) continue;
            const bool symmetric = job.material == job.material.Mirror();
            if (!symmetric &&
                !WriteTable(PathIn(options.directory, job.material.Mirror(), type),
                            job.material.Mirror(), type, job.result->second, job.error))
                continue;
            // The material's own file last: its presence says the pair is complete.
            WriteTable(PathIn(options.directory, job.material, type), job.material, type,
                       job.result->first, job.error);
        }
        running.fetch_sub(1);
    };
    // The pool is clamped to between one and the number of jobs: 8 threads asked for with 3 jobs
    // gives 3.
    const int threads = std::max(1, std::min<int>(options.threads, static_cast<int>(jobs.size())));
    // With a progress bar the calling thread only reports; otherwise it works too.
    const int helpers = options.progress ? threads : threads - 1;
    // Set before any thread starts, so the polling loop cannot see zero before the workers have
    // begun.
    running = helpers;
    std::vector<std::thread> pool;
    for (int t = 0; t < helpers; ++t) pool.emplace_back(work);
    if (options.progress) {
        while (running.load() > 0) {
            progress.done = done.load();
            options.progress(progress);
            std::this_thread::sleep_for(std::chrono::milliseconds(250));
        }
    } else {
        // The calling thread counts itself in, because work decrements running when it returns.
        running.fetch_add(1);
        work();
    }
    for (auto& t : pool) t.join();
    // A last report after the join, so the callback sees the final count.
    progress.done = done.load();
    if (options.progress) options.progress(progress);
}

}  // namespace

// Sums TableSize over every material of 2 to pieces pieces. A pieces value below 2 gives 0.
std::uint64_t PositionsUpTo(int pieces) {
    std::uint64_t total = 0;
    for (int n = 2; n <= pieces; ++n)
        for (const Material& m : MaterialsOf(n)) total += TableSize(m);
    return total;
}

BuildReport BuildGame(GameType type, const BuildOptions& options, TableSet& set) {
    BuildReport report;
    report.positions = PositionsUpTo(options.pieces);
    if (!options.directory.empty()) {
        std::error_code ec;
        std::filesystem::create_directories(options.directory, ec);
        // A directory that cannot be created ends the build at once, with complete still false.
        if (ec) {
            report.messages.push_back("cannot create " + options.directory + ": " + ec.message());
            return report;
        }
    }
    std::atomic<std::uint64_t> done{0};
    BuildProgress progress;
    progress.total = report.positions;
    for (int n = 2; n <= options.pieces; ++n) {
        const std::vector<Material> materials = MaterialsOf(n);
        // One step is one piece count and one Men() count. Only the materials within a step are
        // solved in parallel, after every smaller step is already in set.
        for (int men = 0; men <= n; ++men) {
            std::vector<Job> jobs;
            for (const Material& m : materials) {
                // The member of a pair with the larger key is skipped, since it is handled with
                // its mirror. A symmetric material has equal keys and passes.
                if (m.Men() != men || TableSet::Key(m) > TableSet::Key(m.Mirror())) continue;
                // Both tables of a pair count, unless the material is symmetric: sizes 100 and 80
                // add 180.
                const std::uint64_t size =
                    TableSize(m) + (m == m.Mirror() ? 0 : TableSize(m.Mirror()));
                if (!options.directory.empty() &&
                    ReadPair(options.directory, m, type, set, report)) {
                    // Tables read from disk count toward progress but not toward report.solved.
                    done += size;
                    continue;
                }
                jobs.push_back({m, std::nullopt, {}});
                report.solved += size;
            }
            if (jobs.empty()) continue;
            progress.current = std::to_string(n) + " pieces, " + jobs.front().material.Name() +
                               (jobs.size() > 1 ? " and others" : "");
            SolveJobs(jobs, type, options, set, done, progress);
            for (Job& job : jobs) {
                if (!job.error.empty()) report.messages.push_back(job.error);
                // A stopped solve returns at once. Tables of jobs earlier in the vector have
                // already been put into set.
                if (!job.result) return report;
                const bool symmetric = job.material == job.material.Mirror();
                set.Put(job.material, std::move(job.result->first));
                if (!symmetric) set.Put(job.material.Mirror(), std::move(job.result->second));
            }
            // Checked after every result has been put, so a write error still leaves the solved
            // tables in memory.
            for (const Job& job : jobs)
                if (!job.error.empty()) return report;
        }
    }
    // Adds up the files of every material, mirrors included. Absent files add nothing.
    if (!options.directory.empty())
        for (int n = 2; n <= options.pieces; ++n)
            for (const Material& m : MaterialsOf(n))
                report.bytesOnDisk += FileBytes(PathIn(options.directory, m, type));
    report.complete = true;
    return report;
}

}  // namespace endgame
