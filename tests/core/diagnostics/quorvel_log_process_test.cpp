// quorvel-log run as a process on a log cut short.

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "core/diagnostics/diagnostic_log.h"
#include "core/diagnostics/status_test_support.h"

namespace {

// Output and exit code of one run. The status stays -1 when the command could not be started or
// did not exit normally.
struct ReaderRun {
    std::string out;
    int status = -1;
};

// Runs the quorvel-log executable through the shell with stderr merged into stdout, so records and
// messages arrive as one text in the order written.
ReaderRun RunReader(const std::string& arguments)
{
    ReaderRun run;
    // The C locale: the language is the one --lang names, else Portuguese.
    const std::string command = "LANGUAGE= LC_ALL=C " + std::string(QUORVEL_LOG_PATH) + " " + arguments + " 2>&1";
    FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr) return run;
    char buffer[512];
    while (std::fgets(buffer, sizeof buffer, pipe) != nullptr) run.out += buffer;
    const int status = pclose(pipe);
    // The exit code is taken only for a normal exit; a process ended by a signal leaves -1.
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

TEST(QuorvelLog, PrintsRecordsUpToTheDamageThenSaysWhy)
{
    const std::filesystem::path path = std::filesystem::temp_directory_path() /
                                      ("quorvel_log_process_test_" + std::to_string(getpid()) + ".bin");
    // One whole record, then a second of 3 bytes. The file drops its final byte, so it ends inside
    // the second record's payload.
    const auto page = StatusPayload(16, 12, 7, 0x01020304);
    std::string bytes;
    for (const auto& part : {EncodeLogHeader(), EncodeLogRecord(1000, page.data(), page.size()),
                             EncodeLogRecord(2000, page.data(), 3)}) {
        bytes.append(part.begin(), part.end());
    }
    std::ofstream(path, std::ios::binary) << bytes.substr(0, bytes.size() - 1);

    // The columns are a format scripts read: the same in every language.
    const std::string records =
        "received_ms,received_utc,length,page,model,version,serial,cpu_timestamp,payload_hex\n"
        "1000,1970-01-01T00:00:01.000Z,12,16,51,0x13,7,16909060,103313000000070102030400\n";
    const struct {
        const char* language;
        std::string said;
    } cases[] = {
        {"", ": o registro 2 está incompleto (o arquivo termina dentro dos seus dados); os registros anteriores (1) "
             "estão impressos acima\n"},
        {"--lang en ", ": record 2 is cut short (the file ends inside its payload); the 1 record(s) before it are "
                       "printed above\n"},
        {"--lang es ", ": el registro 2 está incompleto (el archivo termina dentro de sus datos); los registros "
                       "anteriores (1) están impresos arriba\n"},
    };
    for (const auto& c : cases) {
        const ReaderRun run = RunReader(c.language + path.string());
        // Exit code 2 marks a log read up to damage. A refused option or a missing file gives 1,
        // and a complete log gives 0.
        EXPECT_EQ(run.status, 2) << c.language;
        EXPECT_EQ(run.out, records + "quorvel-log: " + path.string() + c.said);
    }
    // An unknown language code is refused, and the message names the option.
    const ReaderRun refused = RunReader("--lang xx " + path.string());
    EXPECT_EQ(refused.status, 1);
    EXPECT_NE(refused.out.find("--lang"), std::string::npos) << refused.out;

    std::ofstream(path, std::ios::binary) << bytes;
    EXPECT_EQ(RunReader(path.string()).status, 0);
    EXPECT_EQ(RunReader((path.string() + ".missing")).status, 1);
    std::filesystem::remove(path);
}

}  // namespace
