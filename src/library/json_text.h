#pragma once
// JSON text written straight from values, byte for byte as QJsonDocument
// writes it (indented by four spaces, or compact), without building a
// document first: a backup's fields are thousands of small objects, and
// building them cost more than the rest of a backup. Members are written in
// the order given; a caller gives them in QJsonObject's order (sorted by key)
// so that a file reads the same as before.

#include <QByteArray>
#include <QtGlobal>
#include <string_view>
#include <vector>

class JsonText {
public:
    enum class Layout { Indented, Compact };
    explicit JsonText(Layout layout);

    void BeginObject();
    void EndObject();
    void BeginArray();
    void EndArray();
    // A member's name; its value follows.
    void Key(std::string_view key);
    // Text in UTF-8; a sequence that is not UTF-8 is written as Qt reads it.
    void String(std::string_view utf8);
    void Integer(qint64 value);

    // The text, ended by a line break when indented.
    QByteArray Take();

private:
    void BeforeValue();
    void Open(char bracket);
    void Close(char bracket);
    void Indent(std::size_t depth);

    QByteArray text_;
    bool indented_;
    std::vector<int> counts_;  // the members or items written at each open level
    bool afterKey_ = false;
};
