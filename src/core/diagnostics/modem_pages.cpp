/*
 * Turns the modem pages of a status frame into label updates, and maps the modem's coded bytes to
 * display text. Lookups by code use FromTable, which returns a fallback for any code past the end
 * of its table. Registration and indicator codes instead go through switches that pair each text
 * with a colour. DecodeModemIdentityPage and DecodeModemStatusPage read fixed byte offsets with no
 * bounds checks; the status-frame dispatcher calls them only when the payload length equals the
 * page's listed length. The status page also chooses which one of six signal pictures stays
 * visible.
 */
#include "core/diagnostics/modem_pages.h"

#include <array>

#include "core/bytes/big_endian.h"
#include "core/diagnostics/status_fields.h"
#include "text/core_text.h"

namespace {

// Fallback for both state tables, returned for any code past a table's end. It also fills code 34
// inside the packet-data table.
constexpr const char* kUnknownState = "?????";

// Indexed directly by the state byte, so entry order is the code mapping: code 0 is "RESET 0" and
// code 63 is "ATCPWD A". Codes 64..255 fall to kUnknownState.
constexpr std::array<const char*, 64> kModemStates{
    "RESET 0",   "RESET 1",    "IGNICAO 0",  "IGNICAO 1",   "SYSSTART",  "ATF",         "ATF A",      "ATE0",
    "ATE0 A",    "ATSCFG",     "ATSCFG A",   "ATQ0",        "ATQ0 A",    "ATIPR",       "ATIPR A",    "ATD1",
    "ATD1 A",    "ATGSN",      "ATGSN A",    "ATCPIN",      "ATCPIN A",  "ATCIMI",      "ATCIMI A",   "ATCMGF",
    "ATCMGF A",  "ATCNMI",     "ATCNMI A",   "ATCSQ",       "ATCSQ A",   "ATCOPS",      "ATCOPS A",   "ATCREG",
    "ATCREG A",  "MODEM OK",   "EM GPRS",    "CMD OFF",     "CMD OFF A", "CMD OFF 1",   "CMD OFF 2",  "ERRO GERAL",
    "ATSCTM",    "ATSCTM A",   "ATSCTM R",   "ATSCTM R A",  "ATSCID",    "ATSCID A",    "ATSCFG LE",  "ATSCFG LE A",
    "ATUPSV",    "ATUPSV A",   "ATUCD",      "ATUCD A",     "ATSIND",    "ATSIND A",    "SLEEP 1",    "SLEEP 2",
    "SLEEP 3",   "SLEEP 4",    "ATCPIN S",   "ATCPIN S A",  "ATGPS",     "ATGPS A",     "ATCPWD",     "ATCPWD A",
};

// Code 34 has no text of its own: the panel never reports it.
constexpr std::array<const char*, 91> kPacketDataStates{
    "GPRS INIT",       "ATCGDCONT",      "ATCGDCONT A",    "ATCGATT",          "ATCGATT A",      "ATD",
    "ATD A",           "INICIA PPP",     "PPP TERMINATE",  "ENVIA PPP TERM",   "ENVIA PPP TERM A", "REQUEST IP",
    "ENVIA REQ IP",    "IP ADD A",       "CONECTADO",      "AGUARDA RES",      "DTR HIGH",       "DTR LOW",
    "ATH",             "ATH A",          "DTR 1",          "DTR 2",            "ATUALIZA 1",     "ATUALIZA 2",
    "ATUALIZA 3",      "ATUALIZA 4",     "ATUALIZA FIM",   "ATUALIZA FIM A",   "ATCMGL",         "ATCMGL A",
    "ATCMGD",          "ATCMGD A",       "ATCMGF TEXTO",   "ATCMGF A",         kUnknownState,    "ATCMGS N",
    "ATCMGS T",        "ATCMGS A",       "ATCMGS F",       "ATCMGF PDU",       "ATCMGF PDU A",   "FINALIZA 1",
    "DETACH",          "DETACH A",       "ATSIND",         "ATSIND A",         "ATUPS",          "ATUPS A",
    "ATUPSDA",         "ATUPSDA A 1",    "ATUSOST",        "ATUSOST MSG",      "ATUSOST A",      "ATUSORF",
    "ATUSORF A",       "ATSGCONF",       "ATSGCONF A",     "ATSICS",           "ATSICS A",       "ATSISS",
    "ATSISS A",        "ATSISO",         "ATSISO A",       "ATUALIZA STACK",   "ATUALIZA STACK", "FINALIZA 2",
    "FINALIZA 3",      "ATSISW",         "ATSISW A",       "ATSISW A",         "SINAL BAIXO",    "ATUDNSRN",
    "ATUDNSRN A",      "ATENDE",         "ATENDE A",       "ORIGINA",          "ORIGINA A",      "EM CHAMADA VOZ",
    "FINALIZA",        "FINALIZA A",     "ENVIA SMS 1",    "ENVIA SMS 2",      "ENVIA SMS 3",    "ENVIA SMS 4",
    "ENVIA SMS 5",     "ENVIA SMS 6",    "ENVIA SMS FINALIZA", "CONSULTA LBS", "CONSULTA LBS A", "UPSDA A 2",
    "CRIA SOCKET",
};

// The modem's states are the names its firmware gives them (commands it
// sends, steps it takes), read the same in every language; an operator is a
// name. Only "Desconhecida" is the tool's own word.
constexpr const char* kUnknownOperator = CORE_TEXT_NOOP("DebugValues", "Desconhecida");

// Indexed by operator code, so codes 32 and above fall back to kUnknownOperator. The last two
// entries are the same name, so codes 30 and 31 read alike.
constexpr std::array<const char*, 32> kOperators{
    "Tim",          "Claro",        "Oi",           "Vivo",         "Amazonia",      "BrTelecom",
    "Telemig",      "Sercomtel",    "CtbcCelular",  "Claro Arg",    "Movistar Arg",  "Telecom Arg",
    "Claro Uru",    "Movistar Uru", "Antel Uru",    "Iusacell Mxc", "Movistar Mxc",  "Telcel Mxc",
    "Personal Par", "Tigo Par",     "Claro Par",    "Optimus",      "Turkcell Tur",  "Telsim Tur",
    "Aria Tur",     "Aycell Tur",   "Nextel",       "Datora",       "Porto Conecta", "Eseye",
    "Multioperadora", "Multioperadora",
};

// N comes from the array's own type, so the bound always matches the table. For example, code 5 in
// the 64-entry state table returns table[5], while code 200 returns other.
template <std::size_t N>
const char* FromTable(const std::array<const char*, N>& table, std::uint8_t code, const char* other)
{
    return code < N ? table[code] : other;
}


// Unpacks a text/colour pair into one text update; the registration and indicator labels are built
// this way.
LabelUpdate FromColoured(std::string name, ColouredText coloured)
{
    return TextUpdate(std::move(name), coloured.text, coloured.colour);
}

// Codes 0..31 go through PanelTextUpdate with the table name. Any code of 32 or more goes through
// TextUpdate with kUnknownOperator instead, so the two cases use different update builders.
LabelUpdate OperatorUpdate(std::string name, std::uint8_t code)
{
    if (code >= kOperators.size()) return TextUpdate(std::move(name), kUnknownOperator);
    return PanelTextUpdate(std::move(name), kOperators[code]);
}

// An empty number reads as zeros of the field's width.
std::string NumberOrZeros(const std::uint8_t* field, std::size_t width)
{
    // If the fixed-width field reads as empty, it shows width zeros instead; width 15 gives
    // fifteen '0' characters.
    std::string text = FixedText(field, width);
    return text.empty() ? std::string(width, '0') : text;
}

}  // namespace

// Offsets count from the start of the payload, header included, so byte 11 is the first page byte.
// Label 20 takes 15 bytes from offset 11, and label 21 takes 20 bytes from offset 26.
LabelUpdates DecodeModemIdentityPage(const std::uint8_t* p)
{
    return {
        PanelTextUpdate("LabelStatusAba2_20", NumberOrZeros(p + 11, 15)),
        PanelTextUpdate("LabelStatusAba2_21", NumberOrZeros(p + 26, 20)),
    };
}

LabelUpdates DecodeModemStatusPage(const std::uint8_t* p)
{
    // Bytes 23..24 form the only 16-bit field on this page. The same value feeds both the numeric
    // label 5 and the choice of bar picture.
    const std::uint16_t signal = GetBigEndian16(p + 23);
    // p[11] and p[12] index the two state tables through their text functions; p[16] and p[17]
    // each choose between the "Conectado" and "Não conectado" wordings.
    LabelUpdates updates{
        PanelTextUpdate("LabelStatusAba2_1", ModemStateText(p[11])),
        PanelTextUpdate("LabelStatusAba2_2", PacketDataStateText(p[12])),
        GoodBadUpdate("LabelStatusAba2_3", p[16], CORE_TEXT_NOOP("DebugValues", "Conectado"),
                      CORE_TEXT_NOOP("DebugValues", "Não conectado")),
        GoodBadUpdate("LabelStatusAba2_4", p[17], CORE_TEXT_NOOP("DebugValues", "Conectado"),
                      CORE_TEXT_NOOP("DebugValues", "Não conectado")),
        FromColoured("LabelStatusAba2_8", RegistrationText(p[22])),
        TextUpdate("LabelStatusAba2_5", std::to_string(signal)),
    };
    // Exactly one of the six pictures stays visible.
    const int bars = SignalBars(signal);
    // Emits one update per picture, 0..5, setting only the visibility flag that ShownSignalBars
    // reads. For example, signal 10 gives 2 bars: ImageSinal2 is shown, and ImageSemSinal and
    // ImageSinal1, 3, 4 and 5 are hidden.
    for (int n = 0; n <= 5; ++n) updates.push_back({SignalPictureName(n), std::nullopt, std::nullopt, n == bars, std::nullopt});
    // The operator codes at bytes 28 and 30 go through OperatorUpdate. The address at byte 36 is
    // four bytes, formatted by DottedQuadText.
    updates.insert(updates.end(), {
        TextUpdate("LabelStatusAba2_6", std::to_string(p[25])),
        TextUpdate("LabelStatusAba2_7", std::to_string(p[26])),
        FromColoured("LabelStatusAba2_12", ModemIndicatorText(p[27])),
        OperatorUpdate("LabelStatusAba2_13", p[28]),
        OperatorUpdate("LabelStatusAba2_14", p[30]),
        TextUpdate("LabelStatusAba2_16", std::to_string(p[31])),
        TextUpdate("LabelStatusAba2_15", std::to_string(p[34])),
        TextUpdate("LabelStatusAba2_22", DottedQuadText(p + 36)),
    });
    return updates;
}

const char* ModemStateText(std::uint8_t code)
{
    return FromTable(kModemStates, code, kUnknownState);
}

const char* PacketDataStateText(std::uint8_t code)
{
    return FromTable(kPacketDataStates, code, kUnknownState);
}

// Code 4 has no case, so it reads "Desconhecido" like 6 and above. Only code 1 is green and only
// code 5 is blue.
ColouredText RegistrationText(std::uint8_t code)
{
    switch (code) {
    case 0: return {CORE_TEXT_NOOP("DebugValues", "Não registrado"), TextColour::Red};
    case 1: return {CORE_TEXT_NOOP("DebugValues", "Registrado"), TextColour::Green};
    case 2: return {CORE_TEXT_NOOP("DebugValues", "Procurando"), TextColour::Red};
    case 3: return {CORE_TEXT_NOOP("DebugValues", "Negado"), TextColour::Red};
    case 5: return {CORE_TEXT_NOOP("DebugValues", "Em roaming"), TextColour::Blue};
    default: return {CORE_TEXT_NOOP("DebugValues", "Desconhecido"), TextColour::Red};
    }
}

// Code 0 and codes above 10 read "Desconhecido" in red. Green is used only for code 1, and blue
// for codes 2, 3 and 6.
ColouredText ModemIndicatorText(std::uint8_t code)
{
    switch (code) {
    case 1: return {CORE_TEXT_NOOP("DebugValues", "Servidor Ok"), TextColour::Green};
    case 2: return {CORE_TEXT_NOOP("DebugValues", "GPRS Ok (sem ack)"), TextColour::Blue};
    case 3: return {CORE_TEXT_NOOP("DebugValues", "Operadora Ok (sem gprs)"), TextColour::Blue};
    case 4: return {CORE_TEXT_NOOP("DebugValues", "Sinal Baixo"), TextColour::Red};
    case 5: return {CORE_TEXT_NOOP("DebugValues", "Sem Simcard"), TextColour::Red};
    case 6: return {CORE_TEXT_NOOP("DebugValues", "Modem Init"), TextColour::Blue};
    case 7: return {CORE_TEXT_NOOP("DebugValues", "Modem erro HW"), TextColour::Red};
    case 8: return {CORE_TEXT_NOOP("DebugValues", "Simcard não registrado"), TextColour::Red};
    case 9: return {CORE_TEXT_NOOP("DebugValues", "Senha PIN"), TextColour::Red};
    case 10: return {CORE_TEXT_NOOP("DebugValues", "Senha PUK"), TextColour::Red};
    default: return {CORE_TEXT_NOOP("DebugValues", "Desconhecido"), TextColour::Red};
    }
}

// Unlike OperatorUpdate, returns the untranslated fallback key itself for codes of 32 or more.
const char* OperatorName(std::uint8_t code)
{
    return FromTable(kOperators, code, kUnknownOperator);
}

// Maps the raw value to 0..5 bars by range. Values 0, 1 and 99 give 0; 2..7 give 1; 8..13 give 2;
// 14..19 give 3; 20..24 give 4. Every other value gives 5, including 25..98 and anything above 99,
// such as 150.
int SignalBars(std::uint16_t signal)
{
    constexpr std::uint16_t kSignalUnknown = 99;
    if (signal <= 1 || signal == kSignalUnknown) return 0;
    if (signal <= 7) return 1;
    if (signal <= 13) return 2;
    if (signal <= 19) return 3;
    if (signal <= 24) return 4;
    return 5;
}

// Zero or negative bars name the no-signal picture. Values 1..5 name ImageSinal1..5, and larger
// values are clamped, so 7 gives "ImageSinal5".
std::string SignalPictureName(int bars)
{
    if (bars <= 0) return "ImageSemSinal";
    return "ImageSinal" + std::to_string(bars > 5 ? 5 : bars);
}
