// The replay program as a child process: exit status and messages, includes, standard
// input, a pipe driven line by line, and byte-identical output for the same script and seed.
// Runs against the game's own assets unless a test points it elsewhere.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <ostream>
#include <iterator>
#include <string>
#include <vector>

#include "TestScene.h"

// Spawns the replay program with pipes on its standard input and output and a file for its
// standard error, then checks what comes back. Child owns the process and the pipe ends; the
// ReplayProgram fixture wraps it for tests that send all the input at once, while the line-by-line
// test drives Child itself. Scripts, error text and shots live in the fixture's scratch folder.
// finish must come before the error file is read, since it waits for the process to end. The
// environ declared here passes the tests' own environment on to the child.
extern char** environ;

namespace {

using testscene::data;

// A file that can't be opened gives an empty string, so callers that need content must check for
// it.
std::string readAll(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void writeFile(const std::filesystem::path& file, const std::string& text) { std::ofstream(file, std::ios::binary) << text; }

// Child::finish fills status and out; err is filled by the fixture's replay, as standard error
// goes to a file.
struct Result {
    int status = -1;
    std::string out, err;
};

// A started replay process with pipes to its standard input and output.
class Child {
public:
    Child(std::vector<std::string> args, const std::filesystem::path& errFile) {
        int in[2], out[2];
        // Returning here leaves pid_ at -1, which started() reports as false.
        if (::pipe(in) != 0 || ::pipe(out) != 0) return;
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, in[0], 0);
        posix_spawn_file_actions_adddup2(&actions, out[1], 1);
        posix_spawn_file_actions_addopen(&actions, 2, errFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        // The actions run in the child in the order they were added, so the copies onto 0 and 1
        // exist before the originals close. If the child kept in[1], its own standard input would
        // never reach its end.
        for (const int fd : {in[0], in[1], out[0], out[1]}) posix_spawn_file_actions_addclose(&actions, fd);
        args.insert(args.begin(), REPLAY_PROGRAM);
        std::vector<char*> argv;
        // argv points into the strings of args, so args must not change from here until the spawn.
        for (std::string& a : args) argv.push_back(a.data());
        argv.push_back(nullptr);
        if (posix_spawn(&pid_, REPLAY_PROGRAM, &actions, nullptr, argv.data(), environ) != 0) pid_ = -1;
        posix_spawn_file_actions_destroy(&actions);
        ::close(in[0]);
        ::close(out[1]);
        // The child's two ends are closed on this side by now. With out[1] still open here, the
        // read loop in finish would never see the end of the output.
        toChild_ = in[1];
        fromChild_ = out[0];
    }
    // Input closes first, so a child still reading its script sees the end of it before wait
    // blocks. After finish, pid_ is -1 and there is nothing left to reap.
    ~Child() {
        closeInput();
        if (fromChild_ >= 0) ::close(fromChild_);
        if (pid_ > 0) wait();
    }
    // A copy would close the same descriptors and wait for the same process a second time.
    Child(const Child&) = delete;
    Child& operator=(const Child&) = delete;

    [[nodiscard]] bool started() const { return pid_ > 0; }
    void send(const std::string& text) {
        const char* p = text.data();
        std::size_t left = text.size();
        while (left > 0) {
            const ssize_t n = ::write(toChild_, p, left);
            if (n <= 0) return;
            // write may accept fewer bytes than asked, so the loop goes on from the first byte not
            // yet taken.
            p += n;
            left -= static_cast<std::size_t>(n);
        }
    }
    void closeInput() {
        if (toChild_ >= 0) ::close(toChild_);
        // Makes a second call do nothing: finish closes the input and the destructor calls this
        // again.
        toChild_ = -1;
    }
    // The next line of output, waiting at most `seconds` for it; "<none>" when none came.
    std::string line(int seconds = 60) {
        while (true) {
            // One read can bring several lines, so the buffer is searched before waiting. After
            // "a\nb\nc" arrives, two calls return "a" and "b" without reading, and "c" stays until
            // its newline comes.
            if (const auto nl = buffered_.find('\n'); nl != std::string::npos) {
                std::string l = buffered_.substr(0, nl);
                buffered_.erase(0, nl + 1);
                return l;
            }
            pollfd pfd{fromChild_, POLLIN, 0};
            if (::poll(&pfd, 1, seconds * 1000) <= 0) return "<none>";
            char chunk[4096];
            const ssize_t n = ::read(fromChild_, chunk, sizeof chunk);
            // 0 means the child closed its output; an unfinished line stays in buffered_ for
            // finish to return.
            if (n <= 0) return "<none>";
            buffered_.append(chunk, static_cast<std::size_t>(n));
        }
    }
    // Reads the rest of the output and the exit status.
    Result finish() {
        // A child that takes its script from standard input may run until that input ends, so
        // reading on with it open could block forever.
        closeInput();
        Result r;
        char chunk[4096];
        ssize_t n;
        while ((n = ::read(fromChild_, chunk, sizeof chunk)) > 0) buffered_.append(chunk, static_cast<std::size_t>(n));
        // Holds only what line() has not already handed out.
        r.out = buffered_;
        r.status = wait();
        return r;
    }

private:
    int wait() {
        int status = 0;
        if (::waitpid(pid_, &status, 0) != pid_) return -1;
        // Marks the process as reaped, so the destructor doesn't wait again.
        pid_ = -1;
        // A child ended by a signal gets 128 plus its number, as in a shell: signal 9 gives 137.
        return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    }
    pid_t pid_ = -1;
    int toChild_ = -1;
    int fromChild_ = -1;
    std::string buffered_;
};

class ReplayProgram : public ::testing::Test {
protected:
    // Runs replay with `args`, `input` on its standard input.
    Result replay(const std::vector<std::string>& args, const std::string& input = "") {
        Child child(args, scratch.path() / "stderr.txt");
        EXPECT_TRUE(child.started());
        child.send(input);
        Result r = child.finish();
        // Read only after finish, when the child has exited and its messages are complete.
        r.err = readAll(scratch.path() / "stderr.txt");
        return r;
    }
    // Returns the full path for use as an argument. A name with a subfolder needs that folder
    // created first.
    std::string script(const std::string& name, const std::string& text) {
        const auto file = scratch.path() / name;
        writeFile(file, text);
        return file.string();
    }
    std::vector<std::string> game(std::vector<std::string> rest) {
        rest.insert(rest.begin(), {"--assets", GAME_ASSET_DIR});
        return rest;
    }
    testscene::ScratchDir scratch;
};

struct Run {
    const char* script;
    int status;
    const char* says;  // on standard error, after the script's name; "" for nothing
};
// PrintToString quotes the script and escapes its newlines, which keeps the parameter on one line
// in the test output.
std::ostream& operator<<(std::ostream& os, const Run& r) { return os << ::testing::PrintToString(std::string(r.script)); }

class ReplayProgramStatus : public ReplayProgram, public ::testing::WithParamInterface<Run> {};

TEST_P(ReplayProgramStatus, ExitsWithTheOutcomeAndNamesTheLine) {
    const std::string file = script("s.txt", GetParam().script);
    const Result r = replay(game({file}));
    EXPECT_EQ(r.status, GetParam().status) << r.err;
    // With text in `says`, finding it after the file name is enough; with "" standard error must
    // be completely empty.
    if (*GetParam().says) EXPECT_NE(r.err.find(file + ":" + GetParam().says), std::string::npos) << r.err;
    else EXPECT_EQ(r.err, "");
}

INSTANTIATE_TEST_SUITE_P(Scripts, ReplayProgramStatus,
                         ::testing::Values(Run{"tick 3\nexpect tick 3\n# done\n", 0, ""},
                                           Run{"tick 3\n\nexpect tick 4\ntick 1\n", 1, "3: expect tick 4: found 3"},
                                           Run{"tick 1\nuntil exited true 4\n", 1, "2: until exited true"},
                                           Run{"tick 1\n#\nfly away\n", 2, "3: unknown command \"fly\""},
                                           Run{"click no.such.thing\n", 2, "1: no shown object"},
                                           Run{"tick 1\npress nan nan\n", 2, "2: X and Y must be finite numbers"},
                                           Run{"click inf -inf\ntick 1\n", 2, "1: X and Y must be finite numbers"}));

TEST_F(ReplayProgram, IncludesFromTheScriptsFolderAndNamesTheIncludedLine) {
    std::filesystem::create_directories(scratch.path() / "sub");
    script("sub/part.replay", "tick 2\nexpect tick 3\n");
    const Result r = replay(game({script("s.txt", "include sub/part.replay\ntick 1\n")}));
    EXPECT_EQ(r.status, 1) << r.err;
    EXPECT_NE(r.err.find((scratch.path() / "sub" / "part.replay").string() + ":2: expect tick 3: found 2"),
              std::string::npos)
        << r.err;
}

TEST_F(ReplayProgram, ReadsTheScriptFromStandardInput) {
    const Result r = replay(game({"-"}), "tick 2\nstate\nexpect tick 5\n");
    EXPECT_EQ(r.status, 1);
    // The whole output is parsed as one JSON value, so `state` must be the only command here that
    // prints.
    EXPECT_EQ(nlohmann::json::parse(r.out)["tick"], 2);
    EXPECT_NE(r.err.find("stdin:3:"), std::string::npos) << r.err;
}

TEST_F(ReplayProgram, IsDrivenLineByLineThroughAPipe) {
    Child child(game({"-"}), scratch.path() / "stderr.txt");
    ASSERT_TRUE(child.started());
    for (int round = 1; round <= 3; ++round) {
        child.send("tick 2\nstate\n");
        const std::string reply = child.line();
        ASSERT_NE(reply, "<none>") << "no answer before the next command was sent; " << readAll(scratch.path() / "stderr.txt");
        EXPECT_EQ(nlohmann::json::parse(reply)["tick"], 2 * round);
    }
    child.send("expect tick 6\n");
    const Result r = child.finish();
    EXPECT_EQ(r.status, 0) << readAll(scratch.path() / "stderr.txt");
    // line() took the three replies, and an expectation that holds prints nothing.
    EXPECT_EQ(r.out, "");
}

TEST_F(ReplayProgram, SameScriptAndSeedGiveTheSameBytes) {
    const std::string text = "tick 5\nstate\nshot a.png\nclick 400 240\ntick 60\nstate\nshot b.png\nmove 100 100\ntick 30\nstate\n";
    const std::string file = script("s.txt", text);
    std::vector<std::string> outs, shots;
    // Each run gets its own output folder, so the second can't overwrite the shots of the first.
    for (const char* dir : {"one", "two"}) {
        const auto out = scratch.path() / dir;
        const Result r = replay(game({"--seed", "42", "--out", out.string(), file}));
        ASSERT_EQ(r.status, 0) << r.err;
        outs.push_back(r.out);
        shots.push_back(readAll(out / "a.png") + readAll(out / "b.png"));
    }
    // One line for each of the three `state` commands.
    EXPECT_EQ(std::count(outs[0].begin(), outs[0].end(), '\n'), 3);
    EXPECT_EQ(outs[0], outs[1]);
    // readAll gives "" for a missing file, so without this check two runs with no shots would
    // count as equal.
    EXPECT_FALSE(shots[0].empty());
    // EXPECT_TRUE keeps a failure from printing the PNG bytes.
    EXPECT_TRUE(shots[0] == shots[1]) << "the shots differ";
    const testscene::Png png(scratch.path() / "one" / "b.png");
    EXPECT_EQ(png.width(), 800);
    EXPECT_EQ(png.height(), 480);
}

// `args` is the whole command line, where "SCRIPT" stands for the path of a valid script that the
// test writes; `says` may appear anywhere in standard error.
struct Broken {
    std::vector<std::string> args;
    const char* says;
};
std::ostream& operator<<(std::ostream& os, const Broken& b) { return os << ::testing::PrintToString(b.args); }

class ReplayProgramRefuses : public ReplayProgram, public ::testing::WithParamInterface<Broken> {};

TEST_P(ReplayProgramRefuses, WithStatusTwoAndAReason) {
    const std::string file = script("s.txt", "tick 1\n");
    std::vector<std::string> args = GetParam().args;
    for (std::string& a : args)
        if (a == "SCRIPT") a = file;
    // Called without game(), because each row brings its own --assets or does without.
    const Result r = replay(args);
    EXPECT_EQ(r.status, 2);
    EXPECT_NE(r.err.find(GetParam().says), std::string::npos) << r.err;
    EXPECT_EQ(r.out, "");
}

// The first two rows run the same command, so its message must name both the file and the class.
INSTANTIATE_TEST_SUITE_P(
    Cases, ReplayProgramRefuses,
    ::testing::Values(Broken{{"--assets", data("broken").string(), "SCRIPT"}, "scene.json"},
                      Broken{{"--assets", data("broken").string(), "SCRIPT"}, "NoSuchToy"},
                      Broken{{"--assets", data("nomain").string(), "SCRIPT"}, "MainClass"},
                      Broken{{"--assets", data("nothing-here").string(), "SCRIPT"}, "library.json"},
                      Broken{{"no-such-script.txt"}, "cannot read no-such-script.txt"},
                      Broken{{"--seed", "x", "SCRIPT"}, "--seed needs a number"},
                      Broken{{"--frobnicate", "SCRIPT"}, "unknown option"},
                      Broken{{}, "no script"}));

}  // namespace
