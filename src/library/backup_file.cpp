/*
 * Turns a panel backup into JSON text and back again. BackupToJson writes members in name order
 * through JsonText. In File style it adds each block's and sensor's decoded fields beside their
 * bytes, for people reading the file. BackupFromJson refuses with a translated reason any file
 * whose format, version, panel identity, time, blocks or RF sensors fail a check. Fields may be
 * edited by hand, but they must still match the bytes, because only bytes are restored.
 * ReadBackupFile and WriteBackupFile wrap this in a size-bounded read and an atomic write.
 */
#include "library/backup_file.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStringList>

#include "core/bytes/hex_text.h"
#include "core/config/block_fields.h"
#include "core/files/safe_file.h"
#include "core/config/panel_backup.h"
#include "core/panel/block_table.h"
#include "core/rf/rf_sensor_fields.h"
#include "library/json_text.h"

namespace {

// The context of the texts of this file.
class BackupText {
    // Exists only to give BackupText::tr, whose texts fall under the "BackupFile" context.
    Q_DECLARE_TR_FUNCTIONS(BackupFile)
};

// Whether a file's fields are exactly those its bytes decode to, as the writer
// writes them: a list of objects with a "caption" and a "value" and nothing
// else (anything but a list reads as an empty one, as it always has). Compared
// in place: building the expected list as Qt JSON values cost more than
// parsing the whole file.
bool FieldsMatch(const QJsonValue& written, const std::vector<BlockField>& fields)
{
    // toArray gives an empty array for anything but an array, so a non-list matches only an empty
    // field list.
    const QJsonArray array = written.toArray();
    // Counts must agree first, so 3 written fields against 4 decoded ones is refused before any
    // field is compared.
    if (static_cast<std::size_t>(array.size()) != fields.size()) return false;
    for (qsizetype i = 0; i < array.size(); ++i) {
        const QJsonValue item = array.at(i);
        if (!item.isObject()) return false;
        const QJsonObject object = item.toObject();
        const QJsonValue caption = object.value(QLatin1String("caption"));
        const QJsonValue value = object.value(QLatin1String("value"));
        const BlockField& field = fields[static_cast<std::size_t>(i)];
        // Exactly two members, so an object with an added third key is refused even when its
        // caption and value match.
        if (object.size() != 2 || !caption.isString() || !value.isString() ||
            caption.toString() != QString::fromStdString(field.caption) ||
            value.toString() != QString::fromStdString(field.value)) {
            return false;
        }
    }
    return true;
}

// Exactly the hexadecimal pairs the writer writes, or why not: a restore
// writes these bytes, so anything else is refused, not guessed at.
std::optional<std::vector<std::uint8_t>> ParseHex(const QJsonValue& value, QString& why)
{
    // An absent "bytes" member is undefined, not a string, and lands here.
    if (!value.isString()) {
        why = BackupText::tr("faltam os seus bytes");
        return std::nullopt;
    }
    const HexParse parse = ParseHexBytes(value.toString().toStdString());
    // A badPosition of 0 means the text parsed; any other value is reported to the user as the
    // character where it failed.
    if (parse.badPosition != 0) {
        why = BackupText::tr("os seus bytes não são pares hexadecimais separados por um espaço (no caractere %1)")
                  .arg(parse.badPosition);
        return std::nullopt;
    }
    return parse.bytes;
}

// An integer member within [0, max]; nothing when absent, fractional or out of range.
std::optional<qint64> Integer(const QJsonObject& object, const char* key, qint64 max)
{
    const QJsonValue value = object.value(QLatin1String(key));
    // Qt holds every JSON number as a double; a number written as a string, such as "5", is
    // refused.
    if (!value.isDouble()) return std::nullopt;
    const double number = value.toDouble();
    // The range is checked before the cast, so the cast never sees a value outside [0, max]. A
    // fraction like 3.5 casts to 3, compares unequal and is refused.
    if (number < 0 || number > static_cast<double>(max) || number != static_cast<double>(static_cast<qint64>(number))) {
        return std::nullopt;
    }
    return static_cast<qint64>(number);
}

// A refusal carries no backup, only its reason.
BackupParse Refuse(const QString& reason) { return {std::nullopt, reason}; }

// Writes each field as an object with exactly "caption" and "value", the shape FieldsMatch
// accepts.
void WriteFields(JsonText& json, const std::vector<BlockField>& fields)
{
    json.BeginArray();
    for (const BlockField& field : fields) {
        json.BeginObject();
        json.Key("caption");
        json.String(field.caption);
        json.Key("value");
        json.String(field.value);
        json.EndObject();
    }
    json.EndArray();
}

void WriteRf(JsonText& json, const RfSensorTable& table, BackupStyle style)
{
    json.BeginArray();
    for (const auto& [slot, bytes] : table) {
        const std::optional<RfSensorRecord> record = UnpackRfSensorRecord(bytes.data(), bytes.size());
        json.BeginObject();
        json.Key("bytes");
        json.String(HexBytes(bytes));
        // Compact output carries only bytes, serial and slot for each sensor.
        if (style == BackupStyle::File) {
            json.Key("fields");
            WriteFields(json, RfSensorFields(record));
        }
        json.Key("serial");
        // Bytes that do not unpack are written with serial 0; RfFromJson refuses such an entry on
        // reading.
        json.Integer(record ? static_cast<qint64>(record->serial) : 0);
        json.Key("slot");
        json.Integer(slot);
        json.EndObject();
    }
    json.EndArray();
}

// The RF sensors of a file, or the reason they are refused.
std::optional<QString> RfFromJson(const QJsonValue& value, RfSensorTable& table)
{
    if (!value.isArray()) return BackupText::tr("os sensores RF (\"rf\") não são uma lista");
    for (const QJsonValue& entry : value.toArray()) {
        // A non-object entry becomes an empty object, so it has no slot and is refused below with
        // the same message.
        const QJsonObject sensor = entry.toObject();
        const auto slot = Integer(sensor, "slot", kRfSensorTableSize);
        // Integer accepts 0 to kRfSensorTableSize, and 0 is refused here, so slots run from 1.
        if (!entry.isObject() || !slot || *slot == 0) {
            return BackupText::tr("um sensor RF não tem posição de 1 a %1").arg(kRfSensorTableSize);
        }
        // arg fills only %1 with the slot, leaving %2 for each later where.arg(reason).
        const QString where = BackupText::tr("sensor RF na posição %1: %2").arg(*slot);
        QString why;
        const auto bytes = ParseHex(sensor.value("bytes"), why);
        if (!bytes) return where.arg(why);
        // When the bytes do not unpack into a record, the reason given is their count of pairs.
        const auto record = UnpackRfSensorRecord(bytes->data(), bytes->size());
        if (!record) return where.arg(BackupText::tr("os seus bytes não são %1 pares hexadecimais").arg(kRfRecordLength));
        if (!IsValidRfSerial(record->serial)) {
            return where.arg(BackupText::tr("o serial %1 não é um serial válido (1 a %2)").arg(record->serial).arg(kMaxRfSerial));
        }
        // "serial" is optional. When present and not an integer, Integer gives nothing, which
        // never equals the record's serial, so it is refused as a mismatch.
        if (sensor.contains("serial") && Integer(sensor, "serial", kMaxRfSerial) != record->serial) {
            return where.arg(BackupText::tr("o seu serial não confere com os seus bytes (edite os bytes)"));
        }
        if (sensor.contains("fields") && !FieldsMatch(sensor.value("fields"), RfSensorFields(record))) {
            return where.arg(BackupText::tr("os seus campos não conferem com os seus bytes (edite os bytes, não os "
                                            "campos)"));
        }
        // A second entry for the same slot fails the emplace and refuses the whole list.
        if (!table.emplace(static_cast<int>(*slot), *bytes).second) return where.arg(BackupText::tr("a posição aparece duas vezes"));
    }
    // No reason: every sensor was accepted into the table.
    return std::nullopt;
}

}  // namespace

QDateTime TakenTime(const PanelBackup& backup)
{
    // takenMs 0 reads as no time: an invalid QDateTime.
    return backup.takenMs == 0 ? QDateTime() : QDateTime::fromMSecsSinceEpoch(backup.takenMs, Qt::UTC);
}

// The inverse of TakenTime: an invalid time is stored as 0.
std::int64_t TakenMs(const QDateTime& time) { return time.isValid() ? time.toMSecsSinceEpoch() : 0; }

QByteArray BackupToJson(const PanelBackup& backup, BackupStyle style)
{
    // Members in the order of their names, as QJsonObject kept them when
    // files were written through it: files read the same byte for byte.
    JsonText json(style == BackupStyle::File ? JsonText::Layout::Indented : JsonText::Layout::Compact);
    json.BeginObject();
    json.Key("blocks");
    json.BeginArray();
    // Each block is written as bytes, optional fields, id and title, keeping members in name
    // order.
    for (const auto& [id, bytes] : backup.blocks) {
        const BlockEntry* entry = FindBlock(id);
        json.BeginObject();
        json.Key("bytes");
        json.String(HexBytes(bytes));
        if (style == BackupStyle::File) {
            // Fields are written only when the bytes decode; a block without them is still read
            // back by its bytes.
            if (const auto fields = DecodeBlockFields(bytes)) {
                json.Key("fields");
                WriteFields(json, *fields);
            }
        }
        json.Key("id");
        json.Integer(id);
        json.Key("title");
        // A block id FindBlock does not know gets an empty title; the reader ignores titles.
        json.String(entry ? std::string_view(entry->title) : std::string_view());
        json.EndObject();
    }
    json.EndArray();
    json.Key("format");
    json.String(kBackupFormatName);
    // The reader uses only model, serial and version. modelName and versionText are for people
    // reading the file.
    const Identification& panel = backup.panel;
    json.Key("panel");
    json.BeginObject();
    json.Key("model");
    json.Integer(panel.model);
    json.Key("modelName");
    json.String(ModelDisplayName(panel.model));
    json.Key("serial");
    json.Integer(panel.serial);
    json.Key("version");
    json.Integer(panel.version);
    json.Key("versionText");
    json.String(VersionText(panel.version));
    json.EndObject();
    // Written only when the backup has RF sensors; a file without "rf" reads back with none.
    if (backup.rf) {
        json.Key("rf");
        WriteRf(json, *backup.rf, style);
    }
    // In UTC, marked Z: the same instant wherever the file is read.
    json.Key("taken");
    json.String(TakenTime(backup).toString(Qt::ISODateWithMs).toStdString());
    json.Key("version");
    json.Integer(kBackupFormatVersion);
    json.EndObject();
    return json.Take();
}

BackupParse BackupFromJson(const QByteArray& text)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(text, &error);
    if (error.error != QJsonParseError::NoError) {
        return Refuse(BackupText::tr("não é um arquivo JSON válido (%1 no byte %2): danificado ou truncado")
                          .arg(error.errorString(), QString::number(error.offset)));
    }
    // A root that is not an object gives an empty object, which then fails the format check.
    const QJsonObject root = document.object();
    if (root.value("format").toString() != QLatin1String(kBackupFormatName)) {
        return Refuse(BackupText::tr("não é um arquivo de cópia de configuração (o formato não é \"%1\")").arg(kBackupFormatName));
    }
    // 1000 only bounds the number Integer accepts; the supported range is checked next. The
    // message shows the raw value, so a string or fraction appears as written.
    const auto formatVersion = Integer(root, "version", 1000);
    if (!formatVersion || *formatVersion < kOldestBackupFormatVersion || *formatVersion > kBackupFormatVersion) {
        return Refuse(BackupText::tr("a versão %1 do formato da cópia não é suportada (esta ferramenta lê as versões "
                                     "%2 a %3)")
                          .arg(root.value("version").toVariant().toString(),
                               QString::number(kOldestBackupFormatVersion), QString::number(kBackupFormatVersion)));
    }

    PanelBackup backup;
    const QJsonObject panel = root.value("panel").toObject();
    const auto model = Integer(panel, "model", 255);
    const auto version = Integer(panel, "version", 255);
    // The ranges match the casts below: model and version fit 8 bits, serial 32.
    const auto serial = Integer(panel, "serial", 0xFFFFFFFFLL);
    if (!model || !version || !serial) return Refuse(BackupText::tr("o modelo, a versão ou o serial da central falta "
                                                                    "ou está fora da faixa"));
    backup.panel = {static_cast<std::uint8_t>(*model), static_cast<std::uint8_t>(*version), static_cast<std::uint32_t>(*serial)};
    // A time without a zone (files of older versions) is this computer's.
    const QDateTime taken = QDateTime::fromString(root.value("taken").toString(), Qt::ISODateWithMs);
    if (!taken.isValid()) return Refuse(BackupText::tr("a hora em que a cópia foi feita falta ou não é uma data"));
    backup.takenMs = TakenMs(taken);

    const QJsonValue blocks = root.value("blocks");
    if (!blocks.isArray()) return Refuse(BackupText::tr("falta a lista de blocos"));
    for (const QJsonValue& value : blocks.toArray()) {
        // A non-object entry becomes an empty object, with no id, and is refused.
        const QJsonObject block = value.toObject();
        const auto id = Integer(block, "id", 255);
        if (!id) return Refuse(BackupText::tr("um bloco não tem um número válido"));
        const QString where = BackupText::tr("bloco %1: %2").arg(*id);
        QString why;
        const auto bytes = ParseHex(block.value("bytes"), why);
        if (!bytes) return Refuse(where.arg(why));
        if (bytes->empty()) return Refuse(where.arg(BackupText::tr("ele não tem bytes")));
        // Block bytes start with their own id, so block 12 whose bytes begin with 13 is refused.
        if ((*bytes)[0] != *id) return Refuse(where.arg(BackupText::tr("os seus bytes começam com o número de outro bloco")));
        // The panel is set before this loop, so each block is checked against the file's own
        // model.
        if (const auto reason = CheckBlockForModel(backup.panel.model, *bytes)) {
            return Refuse(where.arg(QString::fromStdString(*reason)));
        }
        // Older files wrote fields in an older form; only the bytes count there.
        if (*formatVersion == kBackupFormatVersion && block.contains("fields")) {
            const auto decoded = DecodeBlockFields(*bytes);
            if (!decoded || !FieldsMatch(block.value("fields"), *decoded)) {
                return Refuse(where.arg(BackupText::tr("os seus campos não conferem com os seus bytes (edite os "
                                                       "bytes, não os campos)")));
            }
        }
        // A repeated id fails the emplace and refuses the file.
        if (!backup.blocks.emplace(static_cast<std::uint8_t>(*id), *bytes).second) {
            return Refuse(where.arg(BackupText::tr("ele aparece duas vezes")));
        }
    }
    QStringList missing;
    // Every configuration block must be present. If, say, blocks 3 and 7 are absent, the reason
    // lists "3, 7".
    for (std::uint8_t id : ConfigurationBlockIds()) {
        if (!backup.blocks.contains(id)) missing << QString::number(id);
    }
    if (!missing.isEmpty()) return Refuse(BackupText::tr("faltam blocos: %1 (arquivo truncado?)").arg(missing.join(", ")));
    // Optional: a backup without RF sensors is whole.
    if (root.contains("rf")) {
        // Emplaced before parsing, so an empty "rf" list gives an empty table, which differs from
        // a file with no "rf" at all.
        backup.rf.emplace();
        if (const auto reason = RfFromJson(root.value("rf"), *backup.rf)) return Refuse(*reason);
    }
    // An empty reason goes with every accepted backup.
    return {std::move(backup), QString()};
}

BackupFileRead ReadBackupFile(const QString& path)
{
    const FileContents contents = ReadRegularFile(path.toStdString(), kMaxBackupFileSize);
    // The third member is false only here, when the file itself could not be read; a parse that
    // fails still returns true.
    if (!contents.Ok()) return {std::nullopt, QString::fromStdString(contents.error), false};
    BackupParse parse = BackupFromJson(QByteArray(reinterpret_cast<const char*>(contents.bytes.data()),
                                                  static_cast<qsizetype>(contents.bytes.size())));
    return {std::move(parse.backup), parse.error, true};
}

QString WriteBackupFile(const QString& path, const PanelBackup& backup)
{
    // Written through BackupToJson's default style and WriteFileAtomically with PanelData privacy.
    // Its message comes back as a QString.
    const QByteArray json = BackupToJson(backup);
    return QString::fromStdString(WriteFileAtomically(
        path.toStdString(), {json.constData(), static_cast<std::size_t>(json.size())}, Privacy::PanelData));
}
