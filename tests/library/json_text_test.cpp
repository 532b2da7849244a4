// JSON written straight from values reads byte for byte as QJsonDocument
// writes it: strings with every kind of character (and bytes that are not
// UTF-8), nesting and empty containers, and whole backups, indented and
// compact. Backups written before read the same after, and a backup whose
// fields are not exactly those of its bytes is refused, whatever the edit.

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRandomGenerator>
#include <QTest>

#include "app/language.h"
#include "core/rf/rf_sensor_record.h"
#include "library/backup_file.h"
#include "library/json_text.h"
#include "support/sample_backup.h"

// Lets PanelBackup travel in a QTest data column, so the rows built in
// backupsReadTheSameAsBefore_data can be read back with QFETCH.
Q_DECLARE_METATYPE(PanelBackup)

namespace {

using Layout = JsonText::Layout;

// Picks the QJsonDocument format matching the writer's layout, so each test can compare the
// writer's text against Qt's own output in both layouts.
QJsonDocument::JsonFormat FormatOf(Layout layout)
{
    return layout == Layout::Indented ? QJsonDocument::Indented : QJsonDocument::Compact;
}

}  // namespace

class JsonTextTest : public QObject {
    Q_OBJECT
private slots:
    // Its messages are checked as they read in English.
    void initTestCase() { ApplyLanguage(*QCoreApplication::instance(), Language::English); }
    // Each _data slot adds rows, and QTest runs the slot of the same name once for each of them.
    void stringsAsQtWritesThem_data();
    void stringsAsQtWritesThem();
    void nestingAsQtWritesIt();
    void backupsReadTheSameAsBefore_data();
    void backupsReadTheSameAsBefore();
    void fieldsMustBeThoseOfTheBytes_data();
    void fieldsMustBeThoseOfTheBytes();
};

// The rows cover the escapes JSON names, other control bytes, a zero byte inside the text, and
// bytes that are not well-formed UTF-8.
void JsonTextTest::stringsAsQtWritesThem_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("plain") << QByteArray("Intervalo de polling");
    QTest::newRow("quote and backslash") << QByteArray("a \"b\" \\ c/d");
    QTest::newRow("named escapes") << QByteArray("\b\f\n\r\t");
    QTest::newRow("other controls") << QByteArray("\x01\x1f\x7f x", 5);
    // Without the length 3, the QByteArray would stop at the zero byte and hold only "a".
    QTest::newRow("a zero byte") << QByteArray("a\0b", 3);
    QTest::newRow("accents and euro") << QByteArray("portão € ñ");
    QTest::newRow("four bytes") << QByteArray("\xf0\x9f\x94\x94 sirene");
    // These rows are not well-formed UTF-8. The expected text is what QString::fromUtf8 makes of
    // them, so the writer must replace bad bytes just as Qt does.
    QTest::newRow("a lone continuation") << QByteArray("a\x80z");
    QTest::newRow("overlong slash") << QByteArray("\xc0\xaf");
    QTest::newRow("cut short") << QByteArray("\xe2\x82");
    QTest::newRow("a surrogate") << QByteArray("\xed\xa0\x80!");
    QTest::newRow("past U+10FFFF") << QByteArray("\xf4\x90\x80\x80");
    QTest::newRow("Windows-1252 bytes") << QByteArray("S\xe3o Jo\xe3o");
}

void JsonTextTest::stringsAsQtWritesThem()
{
    QFETCH(QByteArray, text);
    // Each row is written in both layouts, once as an object member and once inside an array,
    // because the two places may be laid out differently.
    for (Layout layout : {Layout::Indented, Layout::Compact}) {
        JsonText json(layout);
        json.BeginObject();
        json.Key("text");
        // The string_view carries the size, so a zero byte is written as part of the text instead
        // of ending it.
        json.String(std::string_view(text.constData(), static_cast<std::size_t>(text.size())));
        // "z" sorts after "text", which is the order QJsonObject writes its keys in. The writer's
        // order, fixed by these calls, must agree with it.
        json.Key("z");
        json.BeginArray();
        json.String(std::string_view(text.constData(), static_cast<std::size_t>(text.size())));
        json.EndArray();
        json.EndObject();
        const QString read = QString::fromUtf8(text);
        const QJsonObject expected{{"text", read}, {"z", QJsonArray{read}}};
        // Comparing whole texts means the writer must match Qt's whitespace and line breaks
        // exactly, not just give the same values.
        QCOMPARE(json.Take(), QJsonDocument(expected).toJson(FormatOf(layout)));
    }
}

void JsonTextTest::nestingAsQtWritesIt()
{
    for (Layout layout : {Layout::Indented, Layout::Compact}) {
        JsonText json(layout);
        json.BeginObject();
        json.Key("empty array");
        json.BeginArray();
        json.EndArray();
        json.Key("empty object");
        json.BeginObject();
        json.EndObject();
        json.Key("numbers");
        json.BeginArray();
        // 4294967295 and 1 << 50 are past 32 bits, so they fail if the writer narrows its integers
        // anywhere.
        for (qint64 number : {qint64{0}, qint64{-1}, qint64{255}, qint64{4294967295}, qint64{1} << 50}) json.Integer(number);
        json.EndArray();
        json.Key("objects");
        json.BeginArray();
        // An object holding an array that holds an empty array, followed by an empty object,
        // checks how empty containers close at depth.
        json.BeginObject();
        json.Key("a");
        json.BeginArray();
        json.BeginArray();
        json.EndArray();
        json.EndArray();
        json.EndObject();
        json.BeginObject();
        json.EndObject();
        json.EndArray();
        json.EndObject();
        // The keys are already in sorted order ("empty array" < "empty object" < "numbers" <
        // "objects"), so QJsonObject writes them in the same order the writer was given them.
        const QJsonObject expected{{"empty array", QJsonArray{}},
                                   {"empty object", QJsonObject{}},
                                   {"numbers", QJsonArray{0, -1, 255, qint64{4294967295}, qint64{1} << 50}},
                                   {"objects", QJsonArray{QJsonObject{{"a", QJsonArray{QJsonArray{}}}}, QJsonObject{}}}};
        QCOMPARE(json.Take(), QJsonDocument(expected).toJson(FormatOf(layout)));
    }
}

void JsonTextTest::backupsReadTheSameAsBefore_data()
{
    QTest::addColumn<PanelBackup>("backup");
    QTest::addColumn<bool>("readable");  // a reader takes it back as it was
    // Rows with readable false are only checked to parse and rewrite to the same text; they are
    // not read back.
    QTest::newRow("a model 51") << MakeBackup(2024011501, 0x12, At(5)) << true;
    PanelBackup withRf = MakeBackup(7, 0x13, At(6));
    // emplace makes the RF map present and empty before slots 1, 2 and 2048 are filled.
    withRf.rf.emplace();
    for (int slot : {1, 2, 2048}) {
        RfSensorRecord record;
        // This gives serials 0x100001, 0x100002 and 0x100800, and kinds 1, 2 and 4, since 2048 % 7
        // is 4.
        record.serial = 0x100000u + static_cast<std::uint32_t>(slot);
        record.kind = static_cast<std::uint8_t>(slot % 7);
        const auto packed = PackRfSensorRecord(record);
        (*withRf.rf)[slot] = std::vector<std::uint8_t>(packed.begin(), packed.end());
    }
    QTest::newRow("with RF sensors") << withRf << true;
    (*withRf.rf)[3] = std::vector<std::uint8_t>(kRfRecordLength, 0xFF);
    QTest::newRow("an RF slot holding no sensor") << withRf << false;
    PanelBackup noisy = MakeBackup(4294967295u, 0xFF, At(7));
    // A fixed seed draws the same bytes on every run, so any failure can be repeated.
    QRandomGenerator random(38);
    for (auto& [id, bytes] : noisy.blocks) {
        // The loop starts at 1, so each block keeps the first byte MakeBackup gave it.
        for (std::size_t i = 1; i < bytes.size(); ++i) bytes[i] = static_cast<std::uint8_t>(random.bounded(256));
    }
    QTest::newRow("every byte drawn at random") << noisy << false;
    PanelBackup unknownTime = MakeBackup(1, 0, At(8));
    unknownTime.takenMs = 0;
    QTest::newRow("no time") << unknownTime << false;
}

// The text parsed and written again by QJsonDocument is the same text, and
// a reader takes back what was written.
void JsonTextTest::backupsReadTheSameAsBefore()
{
    QFETCH(PanelBackup, backup);
    QFETCH(bool, readable);
    // The parse-and-rewrite check applies to every row in both styles: File is compared with
    // Indented and Compact with Compact.
    for (BackupStyle style : {BackupStyle::File, BackupStyle::Compact}) {
        const QByteArray text = BackupToJson(backup, style);
        QJsonParseError error;
        const QJsonDocument read = QJsonDocument::fromJson(text, &error);
        QCOMPARE(error.error, QJsonParseError::NoError);
        QCOMPARE(text, read.toJson(style == BackupStyle::File ? QJsonDocument::Indented : QJsonDocument::Compact));
        if (!readable) continue;
        // Only readable rows reach this point. They must come back with the same panel, time,
        // blocks and RF slots.
        const BackupParse parsed = BackupFromJson(text);
        QVERIFY2(parsed.backup, qPrintable(parsed.error));
        QCOMPARE(parsed.backup->panel.serial, backup.panel.serial);
        QCOMPARE(parsed.backup->panel.version, backup.panel.version);
        QCOMPARE(parsed.backup->takenMs, backup.takenMs);
        QVERIFY(parsed.backup->blocks == backup.blocks);
        QVERIFY(parsed.backup->rf == backup.rf);
    }
}

void JsonTextTest::fieldsMustBeThoseOfTheBytes_data()
{
    QTest::addColumn<QString>("where");  // "block" (the polling block's fields) or "rf" (the first sensor's)
    QTest::addColumn<QString>("edit");
    QTest::addColumn<bool>("accepted");
    for (const char* where : {"block", "rf"}) {
        // Adds one row named "where: edit", so the same edits are tried on both a block's fields
        // and a sensor's fields.
        const auto row = [where](const char* edit, bool accepted) {
            QTest::addRow("%s: %s", where, edit) << QString(where) << QString(edit) << accepted;
        };
        row("as written", true);
        row("left out", true);  // only the bytes count then
        row("a value changed", false);
        row("a caption changed", false);
        row("a value as a number", false);
        row("a member more", false);
        row("a value left out", false);
        row("a field left out", false);
        row("a field more", false);
        row("two fields swapped", false);
        row("a field as text", false);
        row("an empty list", false);
    }
}

// Fields edited in a file are refused whatever the edit, so that no one
// believes a changed field would reach the panel; the bytes alone count.
void JsonTextTest::fieldsMustBeThoseOfTheBytes()
{
    QFETCH(QString, where);
    QFETCH(QString, edit);
    QFETCH(bool, accepted);
    // One block plus an RF map with a single sensor in slot 1, so the "rf" list has an entry at
    // index 0 to edit.
    PanelBackup backup = MakeBackup(1234, 3, At(1));
    backup.rf.emplace();
    RfSensorRecord record;
    record.serial = 0x100001u;
    const auto packed = PackRfSensorRecord(record);
    (*backup.rf)[1] = std::vector<std::uint8_t>(packed.begin(), packed.end());
    // The edits start from the File style text, which is the form a person would open and change.
    QJsonObject root = QJsonDocument::fromJson(BackupToJson(backup, BackupStyle::File)).object();

    const QString list = where == "block" ? "blocks" : "rf";
    QJsonArray items = root.value(list).toArray();
    const qsizetype at = where == "block" ? 1 : 0;  // block 2, the polling intervals
    QJsonObject item = items.at(at).toObject();
    QJsonArray fields = item.value("fields").toArray();
    // At least two fields are needed so that swapping or removing one still leaves a list that
    // differs from the bytes.
    QVERIFY(fields.size() >= 2);
    QJsonObject first = fields.at(0).toObject();
    if (edit == "a value changed") first.insert("value", first.value("value").toString() + "1");
    if (edit == "a caption changed") first.insert("caption", first.value("caption").toString().toUpper() + "!");
    if (edit == "a value as a number") first.insert("value", 300);
    if (edit == "a member more") first.insert("unit", "s");
    if (edit == "a value left out") first.remove("value");
    // The first field is written back even when it was not changed, so "as written" puts back
    // exactly what was read.
    fields.replace(0, first);
    if (edit == "a field left out") fields.removeLast();
    if (edit == "a field more") fields.append(fields.last());
    if (edit == "two fields swapped") {
        const QJsonValue second = fields.at(1);
        fields.replace(1, fields.at(0));
        fields.replace(0, second);
    }
    // Replaces the first field's object with its bare value, a string where an object is expected.
    if (edit == "a field as text") fields.replace(0, first.value("value"));
    if (edit == "an empty list") fields = QJsonArray();
    item.insert("fields", fields);
    // Removing "fields" entirely is the one edit expected to pass, since the bytes are then all
    // that is read.
    if (edit == "left out") item.remove("fields");
    items.replace(at, item);
    root.insert(list, items);

    const BackupParse parsed = BackupFromJson(QJsonDocument(root).toJson());
    QCOMPARE(bool(parsed.backup), accepted);
    // A refusal must name the mismatch, so a refusal made for some other reason does not count as
    // a pass.
    if (!accepted) QVERIFY2(parsed.error.contains("fields do not match its bytes"), qPrintable(parsed.error));
}

QTEST_MAIN(JsonTextTest)
#include "json_text_test.moc"
