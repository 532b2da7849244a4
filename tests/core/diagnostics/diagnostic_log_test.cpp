/*
 * Tests the diagnostic log. A writer creates a binary log file, or appends to one, as a fixed
 * header followed by timed records. A reader walks those records from a C++ stream or a C FILE and
 * stops with a Portuguese problem message at the first damage. Each record can also be rendered as
 * a CSV line. The fixture gives each test its own temporary directory, and ReadAll reads every
 * byte string both ways and requires the two readers to agree, so each expectation covers both.
 * Writers are scoped in blocks so they are gone before the file is read back.
 */
#include "core/diagnostics/diagnostic_log.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "core/diagnostics/status_test_support.h"
#ifndef _WIN32
#include "support/file_size_limit.h"
#endif

namespace {

// The serial is zero-padded to nine digits and followed by day, month and four-digit year, then
// hour, minute and second, each two digits. For example, serial 7 becomes 000000007. A serial
// wider than nine digits, such as 4000000000 with ten, is written whole rather than cut.
TEST(SuggestedLogName, SerialPaddedThenLocalDateAndTime)
{
    LocalDateTime when;
    when.year = 2026, when.month = 12, when.day = 7, when.hour = 22, when.minute = 56, when.second = 26;
    EXPECT_EQ(SuggestedLogName(123456, when), "LogCentralAlarme_000123456_07122026_225626");
    when.month = 1, when.day = 2, when.hour = 3, when.minute = 4, when.second = 5;
    EXPECT_EQ(SuggestedLogName(7, when), "LogCentralAlarme_000000007_02012026_030405");
    // Unsigned, as the serial is shown everywhere else.
    EXPECT_EQ(SuggestedLogName(4000000000u, when), "LogCentralAlarme_4000000000_02012026_030405");
}

// ".bin" is added unless the name already ends in lowercase ".bin". The check is case-sensitive,
// so ".BIN" gains another. It also looks only at the end, so ".bin.txt" gets one too. An empty
// name becomes ".bin", and a bare "bin" with no dot does not count as the extension.
TEST(WithLogExtension, AppendedOnce)
{
    const std::pair<const char*, const char*> cases[] = {
        {"/tmp/log", "/tmp/log.bin"},       {"/tmp/log.bin", "/tmp/log.bin"}, {"/tmp/log.BIN", "/tmp/log.BIN.bin"},
        {"/tmp/log.bin.txt", "/tmp/log.bin.txt.bin"}, {"", ".bin"},            {"bin", "bin.bin"},
    };
    for (const auto& [chosen, path] : cases) EXPECT_EQ(WithLogExtension(chosen), path) << chosen;
}

// Each test gets a directory under the system temp directory, named by process id and test name,
// so separate tests and concurrent runs never share a file. SetUp removes any leftover from an
// earlier run before creating it.
class LogFileTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        dir_ = std::filesystem::temp_directory_path() /
               ("quorvel_log_test_" + std::to_string(getpid()) + "_" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_);
        path_ = (dir_ / "log.bin").string();
    }
    void TearDown() override { std::filesystem::remove_all(dir_); }

    // Reads the whole log file as raw bytes; the result is empty when the file cannot be opened.
    std::string Bytes() const
    {
        std::ifstream in(path_, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }
    // Replaces the file's contents, to put a foreign or damaged file where the writer will open
    // it.
    void WriteBytes(const std::string& bytes) const
    {
        std::ofstream(path_, std::ios::binary | std::ios::trunc) << bytes;
    }
    // Read from a stream and from a C file (what the converters use, which
    // reads ahead in large pieces): both must tell the same.
    static std::pair<std::vector<LogRecord>, std::string> ReadAll(const std::string& bytes)
    {
        // Drains a reader until Next returns nothing, then pairs the records with the reader's
        // problem text, which is empty when the whole input was read without damage.
        const auto read = [](DiagnosticLogReader& reader) {
            std::vector<LogRecord> records;
            while (auto record = reader.Next()) records.push_back(*record);
            return std::pair{records, reader.Problem()};
        };
        std::istringstream in(bytes);
        DiagnosticLogReader streamReader(in);
        const auto fromStream = read(streamReader);
        // The same bytes go through a temporary C FILE rewound to its start. If none can be made,
        // the test fails but the stream result is still returned so later checks run.
        std::FILE* file = std::tmpfile();
        EXPECT_NE(file, nullptr);
        if (file == nullptr) return fromStream;
        std::fwrite(bytes.data(), 1, bytes.size(), file);
        std::rewind(file);
        DiagnosticLogReader fileReader(file);
        const auto fromFile = read(fileReader);
        std::fclose(file);
        EXPECT_EQ(fromFile, fromStream);
        return fromStream;
    }

    std::filesystem::path dir_;
    std::string path_;
};

// The first writer creates the file with only the header on Open and appends two records. The
// second writer opening the same path appends after them instead of truncating. A negative time
// and an empty payload (nullptr, 0) are both valid records.
TEST_F(LogFileTest, RecordsRoundTripAndAppendAcrossSessions)
{
    const auto page1 = StatusPayload(1, 29, 7);
    const std::vector<std::uint8_t> shortFrame{1, 2, 3};
    {
        DiagnosticLogWriter writer;
        ASSERT_EQ(writer.Open(path_), DiagnosticLogWriter::Status::Ok);
        EXPECT_EQ(Bytes().size(), kLogHeaderSize);  // created when chosen
        EXPECT_EQ(writer.Append(1796875506123, page1.data(), page1.size()), DiagnosticLogWriter::Status::Ok);
        EXPECT_EQ(writer.Append(-1, shortFrame.data(), shortFrame.size()), DiagnosticLogWriter::Status::Ok);
    }
    {
        DiagnosticLogWriter writer;  // a second choice of the same file appends
        ASSERT_EQ(writer.Open(path_), DiagnosticLogWriter::Status::Ok);
        EXPECT_EQ(writer.Append(5, nullptr, 0), DiagnosticLogWriter::Status::Ok);
    }
    const std::string bytes = Bytes();
    // The file header and then the first record's header are checked byte for byte, so the on-disk
    // format cannot drift unnoticed.
    EXPECT_EQ(bytes.substr(0, 10), std::string("QVDLOG\r\n\x00\x01", 10));
    EXPECT_EQ(bytes.substr(10, 10), std::string("\x00\x00\x01\xA2\x5E\x20\x51\xCB\x00\x1D", 10));
    const auto [records, problem] = ReadAll(bytes);
    EXPECT_EQ(problem, "");
    ASSERT_EQ(records.size(), 3u);
    EXPECT_EQ(records[0], (LogRecord{1796875506123, page1}));
    EXPECT_EQ(records[1], (LogRecord{-1, shortFrame}));
    EXPECT_EQ(records[2], (LogRecord{5, {}}));

    // The column list is fixed, whatever the records hold.
    EXPECT_EQ(LogCsvHeader(), "received_ms,received_utc,length,page,model,version,serial,cpu_timestamp,payload_hex");
    EXPECT_EQ(LogCsvLine(records[0]),
              "1796875506123,2026-12-10T04:05:06.123Z,29,1,51,0x13,7,1702482570,"
              "0133130000000765" "79D28A" + std::string(36, '0'));
    // A three-byte frame is too short for the status header, so page, model, version, serial and
    // cpu timestamp are left empty. Time -1 still gets a UTC stamp, one millisecond before the
    // epoch.
    EXPECT_EQ(LogCsvLine(records[1]), "-1,1969-12-31T23:59:59.999Z,3,,,,,,010203");
}

// Found by fuzzing: a record stamped with the earliest time a file can hold
// overflowed while its time was put into words.
const std::string kEarliestTimeLog("QVDLOG\r\n\x00\x01"
                                   "\x80\x00\x00\x00\x00\x00\x00\x00\x00\x00", 20);
// One-record logs with an empty payload, stamped with the largest and, above, the smallest signed
// 64-bit time.
const std::string kLatestTimeLog("QVDLOG\r\n\x00\x01"
                                 "\x7F\xFF\xFF\xFF\xFF\xFF\xFF\xFF\x00\x00", 20);

// The largest payload a frame carries is written whole, read back, and a
// log that holds it is still appended to; a longer one is cut to it, so the
// reader accepts whatever the writer writes.
TEST_F(LogFileTest, TheLargestRecordRoundTripsAndLongerOnesAreCut)
{
    // Byte values count up modulo 256, so any shifted or dropped byte shows in the comparison.
    std::vector<std::uint8_t> largest(kLogMaxPayload);
    for (std::size_t i = 0; i < largest.size(); ++i) largest[i] = static_cast<std::uint8_t>(i);
    {
        DiagnosticLogWriter writer;
        ASSERT_EQ(writer.Open(path_), DiagnosticLogWriter::Status::Ok);
        ASSERT_EQ(writer.Append(1, largest.data(), largest.size()), DiagnosticLogWriter::Status::Ok);
    }
    {
        // Opening again a file whose last record has the largest payload checks that Open accepts
        // such a log before appending to it.
        DiagnosticLogWriter writer;
        ASSERT_EQ(writer.Open(path_), DiagnosticLogWriter::Status::Ok);
        ASSERT_EQ(writer.Append(2, largest.data(), 3), DiagnosticLogWriter::Status::Ok);
    }
    const auto [records, problem] = ReadAll(Bytes());
    EXPECT_EQ(problem, "");
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[0].payload, largest);

    // Given one byte over the limit, EncodeLogRecord writes only kLogMaxPayload of them. Its
    // record is therefore the record header plus the limit, and the reader sees no damage.
    std::vector<std::uint8_t> longer(kLogMaxPayload + 1, 0x5A);
    std::vector<std::uint8_t> file = EncodeLogHeader();
    const std::vector<std::uint8_t> record = EncodeLogRecord(3, longer.data(), longer.size());
    EXPECT_EQ(record.size(), kLogRecordHeaderSize + kLogMaxPayload);
    file.insert(file.end(), record.begin(), record.end());
    const auto [cut, cutProblem] = ReadAll(std::string(file.begin(), file.end()));
    EXPECT_EQ(cutProblem, "");
    ASSERT_EQ(cut.size(), 1u);
    EXPECT_EQ(cut[0].payload, std::vector<std::uint8_t>(kLogMaxPayload, 0x5A));
}

TEST_F(LogFileTest, TimesAreWrittenInUtcToTheMillisecond)
{
    // Times are milliseconds since the epoch in UTC. Years beyond four digits get a fifth, and
    // times before year zero are written with a minus and a three-digit year.
    const std::pair<std::int64_t, const char*> cases[] = {
        {0, "1970-01-01T00:00:00.000Z"},
        {951782400000, "2000-02-29T00:00:00.000Z"},
        {253402300799999, "9999-12-31T23:59:59.999Z"},
        {253402300800000, "10000-01-01T00:00:00.000Z"},
        {-62167219200000, "0000-01-01T00:00:00.000Z"},
        {-62167219200001, "-001-12-31T23:59:59.999Z"},
    };
    for (const auto& [ms, utc] : cases) {
        // A record with no payload still prints length 0, five empty header columns and an empty
        // hex column.
        EXPECT_EQ(LogCsvLine(LogRecord{ms, {}}), std::to_string(ms) + "," + utc + ",0,,,,,,") << ms;
    }
}

// Only the start and the millisecond part of each line are checked, since the year lies far
// outside the usual calendar. The milliseconds come from floor division: -9223372036854775808 is
// -9223372036854776 × 1000 + 192, giving .192, and the largest value ends in 807.
TEST_F(LogFileTest, EveryTimeAFileCanHoldIsWrittenOut)
{
    const struct {
        const std::string& bytes;
        const char* start;
        const char* end;
    } cases[] = {
        {kEarliestTimeLog, "-9223372036854775808,", ".192Z,0,,,,,,"},
        {kLatestTimeLog, "9223372036854775807,", ".807Z,0,,,,,,"},
    };
    for (const auto& c : cases) {
        const auto [records, problem] = ReadAll(c.bytes);
        ASSERT_EQ(records.size(), 1u) << problem;
        const std::string line = LogCsvLine(records[0]);
        EXPECT_EQ(line.rfind(c.start, 0), 0u) << line;
        EXPECT_NE(line.find(c.end), std::string::npos) << line;
    }
}

// A clean two-record log and damaged copies of it: the reader keeps every record before the first
// damage and names the damaged record by its 1-based number.
TEST_F(LogFileTest, DamageKeepsTheRecordsBeforeIt)
{
    const std::vector<std::uint8_t> payload{1, 2, 3, 4};
    std::string whole;
    for (auto part : {EncodeLogHeader(), EncodeLogRecord(10, payload.data(), 4), EncodeLogRecord(20, payload.data(), 4)}) {
        whole.append(part.begin(), part.end());
    }
    std::string badLength = whole;
    // The second record's payload is its last 4 bytes, so 6 from the end is the high byte of its
    // two-byte length. Setting it to 1 gives 0x0104 = 260, over the limit the message quotes.
    badLength[whole.size() - 6] = 0x01;  // second record's length: 0x0104
    // Longer than the pieces a file is read in, so records straddle them.
    std::string longLog = whole;
    const auto page = StatusPayload(1, 29);
    // 3000 records of 29 bytes make the file big enough that the C FILE reader's read-ahead pieces
    // end in the middle of records.
    for (int i = 0; i < 3000; ++i) {
        const auto record = EncodeLogRecord(i, page.data(), page.size());
        longLog.append(record.begin(), record.end());
    }
    const struct {
        std::string bytes;
        std::size_t records;
        const char* problem;
    } cases[] = {
        {whole, 2, ""},
        {longLog, 3002, ""},
        {longLog.substr(0, longLog.size() - 1), 3001, "o registro 3002 está incompleto (o arquivo termina dentro dos seus dados)"},
        {whole.substr(0, whole.size() - 1), 1, "o registro 2 está incompleto (o arquivo termina dentro dos seus dados)"},
        {whole.substr(0, whole.size() - 10), 1, "o registro 2 está incompleto (o arquivo termina dentro do seu cabeçalho)"},
        {badLength, 1, "o registro 2 está danificado (o tamanho dos dados, 260, passa de 251)"},
        {whole.substr(0, 9), 0, "não é um log de diagnóstico (cabeçalho do arquivo ausente ou errado)"},
        {"", 0, "não é um log de diagnóstico (cabeçalho do arquivo ausente ou errado)"},
        {"PK\x03\x04 not ours at all", 0, "não é um log de diagnóstico (cabeçalho do arquivo ausente ou errado)"},
        {std::string("QVDLOG\r\n\x00\x02", 10), 0, "a versão 2 do formato de log não é conhecida (esperada: 1)"},
    };
    // Cutting one byte ends the file inside the last payload. Cutting ten removes the 4 payload
    // bytes and 6 of the 10-byte record header, so the file ends inside that header. Nine bytes is
    // shorter than the file header, and a wrong magic or version 2 is refused before any record is
    // read.
    for (const auto& c : cases) {
        const auto [records, problem] = ReadAll(c.bytes);
        EXPECT_EQ(records.size(), c.records) << c.problem;
        EXPECT_EQ(problem, c.problem);
    }
}

// Open refuses a file that is not a log, leaves its bytes as they were and stays closed.
TEST_F(LogFileTest, AnotherFileIsNeverWrittenInto)
{
    const std::string foreign = "a spreadsheet the user cares about";
    WriteBytes(foreign);
    DiagnosticLogWriter writer;
    EXPECT_EQ(writer.Open(path_), DiagnosticLogWriter::Status::NotALog);
    EXPECT_FALSE(writer.IsOpen());
    EXPECT_EQ(Bytes(), foreign);

    // A log cut short is not appended to either: new records would be lost behind the damage.
    auto header = EncodeLogHeader();
    // A header followed by two stray bytes, too few for a record header, is refused as well.
    WriteBytes(std::string(header.begin(), header.end()) + std::string("\x00\x00", 2));
    EXPECT_EQ(writer.Open(path_), DiagnosticLogWriter::Status::NotALog);

    // A path in a missing directory fails with the system's error text. Append on a writer that is
    // not open reports WriteFailed.
    EXPECT_EQ(writer.Open((dir_ / "missing" / "log.bin").string()), DiagnosticLogWriter::Status::CannotOpen);
    EXPECT_FALSE(writer.SystemError().empty());
    EXPECT_EQ(writer.Append(1, header.data(), 1), DiagnosticLogWriter::Status::WriteFailed);
}

TEST_F(LogFileTest, ANameWithAccentsIsThatFile)
{
    // The path arrives as UTF-8, as the window passes it on every system.
    const std::filesystem::path path = dir_ / u8"registro_instalação.bin";
    // The path's UTF-8 bytes are handed over as a plain std::string. Both sessions must land in
    // one file, found again through the std::filesystem path.
    const std::u8string utf8 = path.u8string();
    const auto page = StatusPayload(1, 29);
    for (int session = 0; session < 2; ++session) {
        DiagnosticLogWriter writer;
        ASSERT_EQ(writer.Open(std::string(utf8.begin(), utf8.end())), DiagnosticLogWriter::Status::Ok)
            << writer.SystemError();
        ASSERT_EQ(writer.Append(session, page.data(), page.size()), DiagnosticLogWriter::Status::Ok);
    }
    std::ifstream in(path, std::ios::binary);
    const auto [records, problem] = ReadAll({std::istreambuf_iterator<char>(in), {}});
    EXPECT_EQ(problem, "");
    EXPECT_EQ(records.size(), 2u);
}

// POSIX only: a file size limit and /dev/full make a write fail part-way.
#ifndef _WIN32
TEST_F(LogFileTest, AFailedWriteKeepsEveryWholeRecord)
{
    // FileSizeLimit, scoped around the appends, lets the third record's write fail part-way. The
    // writer then closes itself, and the file read back holds the two whole records with no
    // problem reported.
    const auto page = StatusPayload(1, 29);
    DiagnosticLogWriter writer;
    ASSERT_EQ(writer.Open(path_), DiagnosticLogWriter::Status::Ok);
    DiagnosticLogWriter::Status status = DiagnosticLogWriter::Status::Ok;
    int written = 0;
    {
        // Room for the header, two records and part of a third.
        FileSizeLimit limit(kLogHeaderSize + 2 * (kLogRecordHeaderSize + 29) + 20);
        for (; written < 5 && status == DiagnosticLogWriter::Status::Ok; ++written) {
            status = writer.Append(written, page.data(), page.size());
        }
    }
    EXPECT_EQ(status, DiagnosticLogWriter::Status::WriteFailed);
    // The loop counts the failing attempt too, so 3 means the third append failed.
    EXPECT_EQ(written, 3);
    EXPECT_FALSE(writer.IsOpen());
    EXPECT_FALSE(writer.SystemError().empty());
    const auto [records, problem] = ReadAll(Bytes());
    EXPECT_EQ(problem, "");
    EXPECT_EQ(records.size(), 2u);
}

TEST_F(LogFileTest, AFullDeviceFailsWithoutPretendingToLog)
{
    // Open writes the header, as the first test shows. On a device where every write fails it
    // therefore reports CannotOpen and leaves the writer closed.
    if (!std::filesystem::exists("/dev/full")) GTEST_SKIP() << "no /dev/full here";
    DiagnosticLogWriter writer;
    EXPECT_EQ(writer.Open("/dev/full"), DiagnosticLogWriter::Status::CannotOpen);
    EXPECT_FALSE(writer.IsOpen());
    EXPECT_FALSE(writer.SystemError().empty());
}
#endif

}  // namespace
