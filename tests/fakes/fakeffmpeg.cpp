// Stands in for ffmpeg where the real one will not misbehave on demand.
// Options, taken in order:
//   --progress N       write N progress blocks of 100 ms each to stdout
//   --stderr N         write N bytes of 'e' to stderr
//   --stderr-text T    write T to stderr
//   --stdout-text T    write T to stdout as it is
//   --quit-on-q        wait for "q" on stdin, then exit 0
//   --wait-for-q       wait for "q" on stdin, then go on with the options after it (as an
//                      ffmpeg that goes on writing for a while after it was asked to stop)
//   --hang             sleep until killed
//   --crash            abort
//   --exit C           exit with code C (default 0)
//   --write-output F   copy file F to the output path (the last argument), as a run that
//                      encoded F would leave it
// Options in the environment variable FAKE_FFMPEG_OPTIONS (separated by single spaces) come
// first, so a test can steer the fake where a tool builds the command line itself.
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

namespace {

bool copyFile(const char* from, const char* to)
{
    std::FILE* in = std::fopen(from, "rb");
    if (!in)
        return false;
    std::FILE* out = std::fopen(to, "wb");
    if (!out) {
        std::fclose(in);
        return false;
    }
    char buffer[65536];
    std::size_t read;
    bool ok = true;
    while ((read = std::fread(buffer, 1, sizeof buffer, in)) > 0)
        ok = ok && std::fwrite(buffer, 1, read, out) == read;
    std::fclose(in);
    return std::fclose(out) == 0 && ok;
}

} // namespace

int main(int argc, char** argv)
{
    std::vector<std::string> options;
    if (const char* fromEnvironment = std::getenv("FAKE_FFMPEG_OPTIONS")) {
        std::string text = fromEnvironment;
        std::size_t start = 0;
        while (start <= text.size()) {
            const std::size_t space = text.find(' ', start);
            const std::size_t end = space == std::string::npos ? text.size() : space;
            if (end > start)
                options.push_back(text.substr(start, end - start));
            start = end + 1;
        }
    }
    for (int i = 1; i < argc; ++i)
        options.push_back(argv[i]);
    const int count = int(options.size());

    int exitCode = 0;
    for (int i = 0; i < count; ++i) {
        const std::string option = options[size_t(i)];
        const char* value = i + 1 < count ? options[size_t(i) + 1].c_str() : "";
        if (option == "--progress") {
            const int blocks = std::atoi(value);
            for (int b = 1; b <= blocks; ++b)
                std::printf("out_time_us=%d\nout_time_ms=%d\nspeed=2.5x\nprogress=%s\n",
                            b * 100000, b * 100000, b == blocks ? "end" : "continue");
            std::fflush(stdout);
            ++i;
        } else if (option == "--stderr") {
            const std::string text(static_cast<size_t>(std::atol(value)), 'e');
            std::fwrite(text.data(), 1, text.size(), stderr);
            std::fflush(stderr);
            ++i;
        } else if (option == "--stderr-text") {
            std::fputs(value, stderr);
            std::fflush(stderr);
            ++i;
        } else if (option == "--stdout-text") {
            std::fputs(value, stdout);
            std::fflush(stdout);
            ++i;
        } else if (option == "--quit-on-q") {
            int c;
            while ((c = std::getchar()) != EOF) {
                if (c == 'q')
                    return 0;
            }
            return 0;
        } else if (option == "--wait-for-q") {
            int c;
            while ((c = std::getchar()) != EOF && c != 'q') {
            }
        } else if (option == "--hang") {
            std::signal(SIGTERM, SIG_IGN);
            for (;;)
                std::this_thread::sleep_for(std::chrono::seconds(1));
        } else if (option == "--crash") {
            std::abort();
        } else if (option == "--write-output") {
            if (argc < 2 || !copyFile(value, argv[argc - 1]))
                return 1;
            ++i;
        } else if (option == "--exit") {
            exitCode = std::atoi(value);
            ++i;
        }
    }
    return exitCode;
}
