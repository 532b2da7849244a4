/*
 * Tests decoding of the panel's status frames into label updates for the window. DecodeStatusFrame
 * reads the common header (serial, page code, model, version, timestamp) from any frame long
 * enough to hold it, and yields label updates only for a known page at its exact length. Each test
 * builds a payload with StatusPayload, sets bytes at fixed offsets with Put16, Put32 and PutText,
 * decodes it, and looks labels up by name with TextOf and Find. A label's text keeps the tool's
 * Portuguese words for scripts; ShownLabelText, with a StandInCatalogue alive, gives what a person
 * reads.
 */
#include "core/diagnostics/status_pages.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "core/diagnostics/modem_pages.h"
#include "core/diagnostics/status_test_support.h"
#include "core/stand_in_catalogue.h"

namespace {

// Every page the window decodes, at its exact length and one byte either side.
TEST(DecodeStatusFrame, EachPageOnlyAtItsExactLength)
{
    // Each known page code with its length. One byte more or less still yields the header but no
    // label.
    const struct {
        std::uint8_t page;
        std::size_t length;
    } pages[] = {{1, 29},  {16, 45}, {5, 46},  {8, 40},  {10, 24},  {6, 28},
                 {21, 44}, {22, 45}, {23, 13}, {24, 55}, {25, 27}, {27, 111}};
    for (const auto& page : pages) {
        EXPECT_EQ(StatusPageLength(page.page), page.length) << int{page.page};
        for (std::size_t length : {page.length - 1, page.length, page.length + 1}) {
            const auto payload = StatusPayload(page.page, length, 7);
            const StatusFrameResult result = DecodeStatusFrame(payload.data(), payload.size());
            ASSERT_TRUE(result.header) << int{page.page};
            // The header is kept whatever the page: it names the log file.
            EXPECT_EQ(result.header->serial, 7u);
            EXPECT_EQ(result.header->pageCode, page.page);
            EXPECT_EQ(!result.updates.empty(), length == page.length) << int{page.page} << " at " << length;
        }
    }
}

TEST(DecodeStatusFrame, ShortOrUnknownFramesChangeNoLabel)
{
    // Ten bytes is under the 11 the bare header needs, so there is no header. Null data gives no
    // header whatever the size.
    const auto shortFrame = StatusPayload(1, 10);
    EXPECT_FALSE(DecodeStatusFrame(shortFrame.data(), shortFrame.size()).header);
    EXPECT_FALSE(DecodeStatusFrame(nullptr, 29).header);

    // A bare header is enough to keep the serial; page 2 is no page of the window.
    const auto unknown = StatusPayload(2, 11, 0xFFFFFFF0);
    const StatusFrameResult result = DecodeStatusFrame(unknown.data(), unknown.size());
    ASSERT_TRUE(result.header);
    EXPECT_EQ(result.header->serial, 0xFFFFFFF0u);
    EXPECT_EQ(result.header->model, 51);
    EXPECT_EQ(result.header->version, 0x13);
    EXPECT_EQ(result.header->timestamp, 0x6579D28Au);
    EXPECT_TRUE(result.updates.empty());
    EXPECT_FALSE(StatusPageLength(2));
}

TEST(CentralPage, HeaderAndStateFields)
{
    auto p = StatusPayload(1, 29, 4000000000u, 0);
    p[2] = 0xFF;
    Put16(p, 11, 0x257D);
    p[13] = 0x7D;
    p[14] = 1;
    Put16(p, 15, 1999);
    p[19] = 3;
    Put16(p, 20, 65535);
    Put16(p, 22, 12);
    auto updates = DecodeStatusFrame(p.data(), p.size()).updates;
    EXPECT_EQ(TextOf(updates, "LabelStatusAba1_1"), "QV-CENTRAL 6");
    EXPECT_EQ(TextOf(updates, "LabelStatusAba1_2"), "V15.15 - (teste)");
    EXPECT_EQ(TextOf(updates, "LabelStatusAba1_3"), "4000000000");
    EXPECT_EQ(TextOf(updates, "LabelStatusAba1_11"), "0x00000000");
    EXPECT_EQ(TextOf(updates, "LabelStatusAba1_12"), "Quinta 1 de Janeiro de 1970  -  00:00:00  GMT\n");
    EXPECT_EQ(TextOf(updates, "LabelStatusAba1_5"), "Armada");
    EXPECT_EQ(TextOf(updates, "LabelStatusAba1_6"), "Violada");
    EXPECT_EQ(Find(updates, "LabelStatusAba1_6")->colour, TextColour::Red);
    EXPECT_EQ(TextOf(updates, "LabelStatusAba1_7"), "19");
    EXPECT_EQ(TextOf(updates, "LabelStatusAba1_8"), "3");
    EXPECT_EQ(TextOf(updates, "LabelStatusAba1_9"), "65535");
    EXPECT_EQ(TextOf(updates, "LabelStatusAba1_10"), "12");

    p[2] = 0x12;
    Put16(p, 11, 0x257C);
    p[13] = 0x7C;
    p[14] = 0;
    Put32(p, 7, 0x6579D28A);
    updates = DecodeStatusFrame(p.data(), p.size()).updates;
    EXPECT_EQ(TextOf(updates, "LabelStatusAba1_2"), "V1.02 - (oficial)");
    EXPECT_EQ(TextOf(updates, "LabelStatusAba1_11"), "0x6579D28A");
    EXPECT_EQ(TextOf(updates, "LabelStatusAba1_5"), "Desarmada");
    EXPECT_EQ(TextOf(updates, "LabelStatusAba1_6"), "Não violada");
    EXPECT_EQ(Find(updates, "LabelStatusAba1_6")->colour, TextColour::Green);
    EXPECT_EQ(TextOf(updates, "LabelStatusAba1_7"), "Não");

    // Page 16 carries the log count as 16 bits at offset 11; 513 needs both bytes.
    const auto logCount = [] {
        auto q = StatusPayload(16, 45);
        Put16(q, 11, 513);
        return q;
    }();
    EXPECT_EQ(TextOf(DecodeStatusFrame(logCount.data(), logCount.size()).updates, "LabelStatusAba1_4"), "513");
}

// The timestamp is unsigned 32-bit seconds in UTC, with leap days counted, so 0xFFFFFFFF lands
// after the epoch rather than wrapping to a time before it.
TEST(UtcDateText, CalendarInUtcWithTheStatusBarNames)
{
    const struct {
        std::uint32_t timestamp;
        const char* text;
    } cases[] = {
        {0x6579D28A, "Quarta 13 de Dezembro de 2023  -  15:49:30  GMT\n"},
        {951782400, "Terça 29 de Fevereio de 2000  -  00:00:00  GMT\n"},
        {0xFFFFFFFF, "Domingo 7 de Fevereio de 2106  -  06:28:15  GMT\n"},
        {1798761599, "Quinta 31 de Dezembro de 2026  -  23:59:59  GMT\n"},
    };
    for (const auto& c : cases) EXPECT_EQ(UtcDateText(c.timestamp), c.text) << c.timestamp;
}

// The panel's clock is shown in the language spoken; what scripts read of
// it (the label's text) stays the tool's own words.
TEST(UtcDateText, ShownInTheLanguageSpokenReadTheSameByScripts)
{
    // English names and order, for the dates only.
    const StandInCatalogue english{{"Dates", "Quarta", "Wednesday"},
                                   {"Dates", "Dezembro", "December"},
                                   {"Dates", "%1 %2 de %3 de %4  -  %5", "%1, %3 %2, %4  -  %5"}};
    // The update's text stays Portuguese. ShownLabelText rebuilds it from the translated weekday,
    // month and pattern, in which %1 to %5 are weekday, day, month, year and time. The English
    // pattern puts the month before the day, and the " GMT" tail is kept.
    const LabelUpdate update = UtcDateUpdate("LabelStatusAba1_12", 0x6579D28A);
    const std::string shown = ShownLabelText(update);
    EXPECT_EQ(shown, "Wednesday, December 13, 2023  -  15:49:30  GMT\n");
    EXPECT_EQ(update.text, "Quarta 13 de Dezembro de 2023  -  15:49:30  GMT\n");
    // Any other label: its text through the catalogue of the status values.
    EXPECT_EQ(ShownLabelText(TextUpdate("LabelStatusAba1_4", "513")), "513");
}

// The tool's words are said in the language spoken; what the panel sent as
// text, and the names of its modem's states and of operators, are shown as
// they came even where a catalogue has the same words.
TEST(ShownLabelText, ThePanelsOwnTextIsNeverTranslated)
{
    const StandInCatalogue spoken{{"DebugValues", "Armada", "Armed"},
                                  {"DebugValues", "CONECTADO", "CONNECTED"},
                                  {"DebugValues", "Claro", "Clear"},
                                  {"DebugValues", "Desconhecida", "Unknown"},
                                  {"DebugValues", "%1.%2 ºC", "%1,%2 ºC"},
                                  {"PanelIdentity", "teste", "prueba"}};
    // State byte 2 on page 22 is the tool's word "Armada" and is translated. The display text at
    // offset 13 is also "Armada" but stays as sent.
    auto ademco = StatusPayload(22, 45);
    ademco[12] = 2;  // armed: the tool's word
    const std::string display = "Armada";
    std::copy(display.begin(), display.end(), ademco.begin() + 13);
    auto modem = StatusPayload(kModemStatusPage, kModemStatusPageLength);
    modem[12] = 14;  // "CONECTADO"
    modem[28] = 1;   // "Claro"
    modem[30] = 200;
    auto temperature = StatusPayload(27, 111);
    // The top bit marks a negative value and the rest is hundredths: 2550 gives -25.50, shown with
    // a comma through the catalogue's "%1.%2 ºC" pattern.
    Put16(temperature, 11, 0x8000 | 2550);
    auto central = StatusPayload(1, 29);
    // A version byte of 0xFF gives the "(teste)" suffix, which is translated from the
    // PanelIdentity words.
    central[2] = 0xFF;
    LabelUpdates updates = DecodeStatusFrame(ademco.data(), ademco.size()).updates;
    for (const auto& page : {modem, temperature, central}) {
        const LabelUpdates more = DecodeStatusFrame(page.data(), page.size()).updates;
        updates.insert(updates.end(), more.begin(), more.end());
    }
    const struct {
        const char* label;
        const char* text;   // what scripts read
        const char* shown;  // what a person reads
    } cases[] = {
        {"LabelStatusAba12_2", "Armada", "Armed"},
        {"LabelStatusAba12_3", "Armada", "Armada"},
        {"LabelStatusAba2_2", "CONECTADO", "CONECTADO"},
        {"LabelStatusAba2_13", "Claro", "Claro"},
        {"LabelStatusAba2_14", "Desconhecida", "Unknown"},
        {"LabelStatusAba7_1", "-25.50 ºC", "-25,50 ºC"},
        {"LabelStatusAba1_2", "V15.15 - (teste)", "V15.15 - (prueba)"},
    };
    for (const auto& c : cases) {
        const auto update = Find(updates, c.label);
        ASSERT_TRUE(update) << c.label;
        EXPECT_EQ(update->text, c.text) << c.label;
        EXPECT_EQ(ShownLabelText(*update), c.shown) << c.label;
    }
}

TEST(WifiPage, StatesFlagsAddressAndTimers)
{
    auto p = StatusPayload(10, 24);
    p[11] = 9;
    p[12] = 1;
    p[14] = 0;
    p[15] = 192, p[16] = 168, p[17] = 7, p[18] = 1;
    p[19] = 2;
    Put16(p, 20, 250);
    Put16(p, 22, 99);
    const auto updates = DecodeStatusFrame(p.data(), p.size()).updates;
    EXPECT_EQ(TextOf(updates, "LabelStatusAba3_1"), "Conexão Ativa");
    EXPECT_EQ(TextOf(updates, "LabelStatusAba3_2"), "Conectado");
    EXPECT_EQ(Find(updates, "LabelStatusAba3_2")->colour, TextColour::Green);
    EXPECT_EQ(TextOf(updates, "LabelStatusAba3_3"), "Erro");
    EXPECT_EQ(Find(updates, "LabelStatusAba3_3")->colour, TextColour::Red);
    EXPECT_EQ(TextOf(updates, "LabelStatusAba3_4"), "192.168.007.001");
    EXPECT_EQ(TextOf(updates, "LabelStatusAba3_5"), "Sim");
    EXPECT_EQ(TextOf(updates, "LabelStatusAba3_6"), "2");
    EXPECT_EQ(TextOf(updates, "LabelStatusAba3_7"), "0");

    const struct {
        std::uint8_t state;
        const char* text;
    } states[] = {{0, "Reset"},        {2, "Reset"},         {3, "Power On"},          {4, "Ready"},
                  {6, "Configuração"}, {7, "Configuração Rede"}, {11, "Teste Ping"},   {13, "Enviar Mensagem"},
                  {15, "Desconectar"}, {16, "????"},         {254, "Upgrade"},         {255, "Erro Geral"}};
    for (const auto& s : states) {
        p[11] = s.state;
        EXPECT_EQ(TextOf(DecodeStatusFrame(p.data(), p.size()).updates, "LabelStatusAba3_1"), s.text) << int{s.state};
    }
}

// Page 6 yields exactly twelve labels: 16-bit counts at 11, 13, 15, 24 and 26, and one byte each
// at 17 to 23. Labels 8 to 10 come first in the payload.
TEST(QueueAndRfPages, NumbersAtTheirOffsets)
{
    auto q = StatusPayload(6, 28);
    Put16(q, 11, 1000), Put16(q, 13, 999), Put16(q, 15, 998);
    for (int i = 17; i <= 23; ++i) q[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(i);
    Put16(q, 24, 300), Put16(q, 26, 60);
    const auto queue = DecodeStatusFrame(q.data(), q.size()).updates;
    const char* expected[][2] = {{"LabelStatusAba4_8", "1000"}, {"LabelStatusAba4_9", "999"},  {"LabelStatusAba4_10", "998"},
                                 {"LabelStatusAba4_1", "17"},   {"LabelStatusAba4_2", "18"},   {"LabelStatusAba4_3", "19"},
                                 {"LabelStatusAba4_4", "20"},   {"LabelStatusAba4_5", "21"},   {"LabelStatusAba4_6", "22"},
                                 {"LabelStatusAba4_7", "23"},   {"LabelStatusAba4_11", "300"}, {"LabelStatusAba4_12", "60"}};
    for (const auto& e : expected) EXPECT_EQ(TextOf(queue, e[0]), e[1]) << e[0];
    EXPECT_EQ(queue.size(), 12u);

    // A zero byte at 27 reads "Não" in red, the byte at 28 is shown as two hex digits, and the
    // 32-bit values at 32 and 36 cover the full unsigned range.
    auto r = StatusPayload(21, 44);
    r[27] = 0;
    r[28] = 0x0A;
    Put32(r, 32, 4294967295u);
    Put32(r, 36, 65536);
    const auto rf = DecodeStatusFrame(r.data(), r.size()).updates;
    EXPECT_EQ(TextOf(rf, "LabelStatusAba11_1"), "Não");
    EXPECT_EQ(Find(rf, "LabelStatusAba11_1")->colour, TextColour::Red);
    EXPECT_EQ(TextOf(rf, "LabelStatusAba11_2"), "0x0A");
    EXPECT_EQ(TextOf(rf, "LabelStatusAba11_3"), "4294967295");
    EXPECT_EQ(TextOf(rf, "LabelStatusAba11_4"), "65536");
}

// On page 23, codes 4 and above produce no label 6, so the window keeps what it showed.
TEST(CellularBackupPages, PartitionStatesAndTexts)
{
    // State byte: (P1 Ademco text, DSC 2 text or nothing when left as it was)
    const struct {
        std::uint8_t state;
        const char* ademco;
        const char* dsc;
    } states[] = {{0, "Inválido", "Inválido"},  {1, "Desarmada", "Desarmada"}, {2, "Armada", "Armada"},
                  {3, "Armada parcial", "Armando"}, {4, "Desconhecido", nullptr},  {255, "Desconhecido", nullptr}};
    for (const auto& s : states) {
        auto a = StatusPayload(22, 45);
        a[12] = s.state;
        EXPECT_EQ(TextOf(DecodeStatusFrame(a.data(), a.size()).updates, "LabelStatusAba12_2"), s.ademco);
        auto d = StatusPayload(23, 13);
        d[12] = s.state;
        const auto dsc = DecodeStatusFrame(d.data(), d.size()).updates;
        EXPECT_EQ(Find(dsc, "LabelStatusAba12_6").has_value(), s.dsc != nullptr) << int{s.state};
        if (s.dsc) {
            EXPECT_EQ(TextOf(dsc, "LabelStatusAba12_6"), s.dsc);
        }
        EXPECT_EQ(TextOf(dsc, "LabelStatusAba12_5"), "Desconectada");
    }

    // The display lines are 16 bytes each, at 13 and 29. A line filling its width with no zero
    // byte is taken whole. A zero first byte gives an empty line, whatever follows it up to byte
    // 44.
    auto a = StatusPayload(22, 45);
    a[11] = 1;
    PutText(a, 13, "ARMADO AWAY 1234");  // the whole width, no zero byte
    a[29] = 0;                             // an empty second line
    PutText(a, 30, "ignored");
    a[44] = 'X';
    const auto ademco = DecodeStatusFrame(a.data(), a.size()).updates;
    EXPECT_EQ(TextOf(ademco, "LabelStatusAba12_1"), "Conectada");
    EXPECT_EQ(Find(ademco, "LabelStatusAba12_1")->colour, TextColour::Green);
    EXPECT_EQ(TextOf(ademco, "LabelStatusAba12_3"), "ARMADO AWAY 1234");
    EXPECT_EQ(TextOf(ademco, "LabelStatusAba12_4"), "");

    // The field at 11 is four bytes, and the number field starts at 15. The fifth character, '5',
    // therefore joins the number: "5" + "1199998888". The last field runs from 35 to the page's
    // end, and its byte 0xE9 is shown as "é".
    auto c = StatusPayload(24, 55);
    PutText(c, 11, "12345");  // one byte over the 4-byte field: runs into the next
    PutText(c, 16, "1199998888");
    PutText(c, 35, std::string("Caf\xE9 ") + std::string(15, '9'));  // fills the field to the end of the page
    const auto cellular = DecodeStatusFrame(c.data(), c.size()).updates;
    EXPECT_EQ(TextOf(cellular, "LabelStatusAba12_7"), "1234");
    EXPECT_EQ(TextOf(cellular, "LabelStatusAba12_8"), "51199998888");
    EXPECT_EQ(TextOf(cellular, "LabelStatusAba12_9"), "Café 999999999999999");
}

// States are at offsets 11 to 18 (labels 1 to 8) and configurations at 19 to 26 (labels 9 to 16).
// Codes past the known ones read "Sem informação" and "Inválido".
TEST(KeypadPage, StatesAndConfigurations)
{
    auto p = StatusPayload(25, 27);
    const std::uint8_t states[8] = {0, 1, 2, 3, 4, 255, 1, 2};
    const std::uint8_t configs[8] = {0, 1, 2, 3, 4, 255, 0, 1};
    for (int k = 1; k <= 8; ++k) {
        p[static_cast<std::size_t>(10 + k)] = states[k - 1];
        p[static_cast<std::size_t>(18 + k)] = configs[k - 1];
    }
    const auto updates = DecodeStatusFrame(p.data(), p.size()).updates;
    const char* stateTexts[8] = {"Inválido", "Desarmada", "Armada", "Armada parc.", "Sem informação",
                                 "Sem informação", "Desarmada", "Armada"};
    const char* configTexts[8] = {"Não instalado", "Partição 1", "Partição 2", "Partição 3", "Inválido",
                                  "Inválido", "Não instalado", "Partição 1"};
    for (int k = 1; k <= 8; ++k) {
        EXPECT_EQ(TextOf(updates, "LabelStatusAba13_" + std::to_string(k)), stateTexts[k - 1]) << k;
        EXPECT_EQ(TextOf(updates, "LabelStatusAba13_" + std::to_string(8 + k)), configTexts[k - 1]) << k;
    }
}

// Ten 10-byte slots start at 11, each with a 16-bit reading: top bit for the sign, the rest in
// hundredths. 0xFFFE is a sensor fault (red) and 0xFFFF not enabled. 0xFFFD is an ordinary value:
// 0x7FFD is 32765, so it reads -327.65. 0x8000 alone reads 0.00.
TEST(TemperaturePage, SpecialValuesAreNeverDegrees)
{
    auto p = StatusPayload(27, 111);
    const std::uint16_t raws[10] = {0xFFFE, 0xFFFF, 2600, 0x8000 | 100, 0x7FFF, 0x8000, 0, 0xFFFD, 5, 0x8000 | 2550};
    for (std::size_t n = 0; n < 10; ++n) Put16(p, 11 + 10 * n, raws[n]);
    const std::uint8_t id[8] = {0x28, 0x11, 0x22, 0x33, 0x44, 0x55, 0x66, 0x9C};
    // The eight id bytes follow the reading in the tenth slot. Label 20 shows the id's bytes 1 to
    // 6 in reverse, leaving out the first and last.
    for (std::size_t i = 0; i < 8; ++i) p[11 + 10 * 9 + 2 + i] = id[i];
    const auto updates = DecodeStatusFrame(p.data(), p.size()).updates;
    const struct {
        const char* text;
        LabelColour colour;
    } expected[10] = {{"Defeito no sensor", TextColour::Red}, {"Não habilitado", TextColour::Blue},
                      {"26.00 ºC", TextColour::Blue},         {"-1.00 ºC", TextColour::Blue},
                      {"327.67 ºC", TextColour::Blue},        {"0.00 ºC", TextColour::Blue},
                      {"0.00 ºC", TextColour::Blue},          {"-327.65 ºC", TextColour::Blue},
                      {"0.05 ºC", TextColour::Blue},          {"-25.50 ºC", TextColour::Blue}};
    for (int n = 0; n < 10; ++n) {
        const auto label = Find(updates, "LabelStatusAba7_" + std::to_string(2 * n + 1));
        ASSERT_TRUE(label) << n;
        EXPECT_EQ(*label->text, expected[n].text) << n;
        EXPECT_EQ(label->colour, expected[n].colour) << n;
    }
    EXPECT_EQ(TextOf(updates, "LabelStatusAba7_2"), "00.00.00.00.00.00");
    EXPECT_EQ(TextOf(updates, "LabelStatusAba7_20"), "66.55.44.33.22.11");
    // 0x8064 is the sign bit plus 100 hundredths, so -1.0.
    EXPECT_FLOAT_EQ(TemperatureFromRaw(2600), 26.0f);
    EXPECT_FLOAT_EQ(TemperatureFromRaw(0x8064), -1.0f);
}

// The reset state sets live labels to "Sem informação", leaves identity, clock and some modem and
// queue labels untouched, turns the tamper label blue and hides every signal bar.
TEST(ShowResetUpdates, ResetsLiveLabelsAndKeepsTheRest)
{
    const LabelUpdates updates = ShowResetUpdates();
    for (const char* reset : {"LabelStatusAba1_1", "LabelStatusAba1_4", "LabelStatusAba1_10", "LabelStatusAba2_1",
                              "LabelStatusAba2_8", "LabelStatusAba3_7", "LabelStatusAba7_20", "LabelStatusAba11_4",
                              "LabelStatusAba12_9", "LabelStatusAba13_16"}) {
        EXPECT_EQ(TextOf(updates, reset), "Sem informação") << reset;
    }
    for (const char* kept : {"LabelStatusAba1_11", "LabelStatusAba1_12", "LabelStatusAba2_12", "LabelStatusAba2_16",
                             "LabelStatusAba2_20", "LabelStatusAba2_22", "LabelStatusAba4_1", "ImageSemSinal"}) {
        EXPECT_FALSE(Find(updates, kept)) << kept;
    }
    EXPECT_EQ(Find(updates, "LabelStatusAba1_6")->colour, TextColour::Blue);
    for (int bars = 1; bars <= 5; ++bars) {
        EXPECT_EQ(Find(updates, "ImageSinal" + std::to_string(bars))->visible, false);
    }
}

}  // namespace
