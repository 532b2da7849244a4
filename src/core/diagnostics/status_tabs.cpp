/*
 * Builds the fixed layout of the status window: each tab has a caption and a list of fields, and
 * each field pairs a label name with its caption. MakeTabs runs once, on the first call to
 * StatusTabs, and the static vector is reused after that. Each caption keeps its untranslated
 * source so ShownCaption can translate it later into the current language. A numbered caption also
 * keeps its number, which fills "%1" after translation. The label names must match those the page
 * decoders emit, or their values land nowhere.
 */
#include "core/diagnostics/status_tabs.h"

#include "core/diagnostics/modem_pages.h"
#include "text/core_text.h"

namespace {

// Label(7, 3) gives "LabelStatusAba7_3".
std::string Label(int tab, int n) { return "LabelStatusAba" + std::to_string(tab) + "_" + std::to_string(n); }

// The text is the source with %1 filled when number is non-zero. Source and number are also stored
// so the caption can be rebuilt after translation; a number of 0 means no substitution.
StatusField Field(std::string name, const char* source, int number = 0)
{
    return {std::move(name), number != 0 ? TextArgs(source, {std::to_string(number)}) : std::string(source), source, number};
}

// One string serves as both the text and the source. Tabs with no labels take the empty default
// list.
StatusTab Tab(const char* source, std::vector<StatusField> fields = {}) { return {source, source, std::move(fields)}; }

std::vector<StatusTab> MakeTabs()
{
    // Sensor n uses labels 2n-1 and 2n, matching TemperaturePage's 2n+1 and 2n+2 with zero-based
    // n; for example, sensor 3 uses labels 5 and 6.
    std::vector<StatusField> temperatures;
    for (int n = 1; n <= 10; ++n) {
        temperatures.push_back(Field(Label(7, 2 * n - 1), CORE_TEXT_NOOP("DebugFields", "Temperatura S%1:"), n));
        temperatures.push_back(Field(Label(7, 2 * n), CORE_TEXT_NOOP("DebugFields", "Numero serial:")));
    }
    // States go to labels 1..8 and configurations to labels 9..16; both captions are numbered
    // 1..8.
    std::vector<StatusField> keypads;
    for (int k = 1; k <= 8; ++k) keypads.push_back(Field(Label(13, k), CORE_TEXT_NOOP("DebugFields", "Status Teclado %1:"), k));
    for (int k = 1; k <= 8; ++k) keypads.push_back(Field(Label(13, 8 + k), CORE_TEXT_NOOP("DebugFields", "Config Teclado %1:"), k));

    // Tab and field order is display order, not label-number order; in the Modem tab, for example,
    // label 8 sits after label 4. Six tabs have no fields. Label 1_12 has an empty caption, and
    // the Modem row for bars has a caption but no label name.
    return {
        Tab(CORE_TEXT_NOOP("DebugTabs", "Central alarme"),
         {Field(Label(1, 1), CORE_TEXT_NOOP("DebugFields", "Versão de hardware:")),
          Field(Label(1, 2), CORE_TEXT_NOOP("DebugFields", "Versão de firmware:")),
          Field(Label(1, 3), CORE_TEXT_NOOP("DebugFields", "Número serial:")),
          Field(Label(1, 4), CORE_TEXT_NOOP("DebugFields", "Quant. msg em log:")),
          Field(Label(1, 5), CORE_TEXT_NOOP("DebugFields", "Status da central:")),
          Field(Label(1, 6), CORE_TEXT_NOOP("DebugFields", "Status da violação:")),
          Field(Label(1, 7), CORE_TEXT_NOOP("DebugFields", "Tempo armar central:")),
          Field(Label(1, 8), CORE_TEXT_NOOP("DebugFields", "Origem arme alarme:")),
          Field(Label(1, 9), CORE_TEXT_NOOP("DebugFields", "Número da zona:")),
          Field(Label(1, 10), CORE_TEXT_NOOP("DebugFields", "Número do usuário:")),
          Field(Label(1, 11), CORE_TEXT_NOOP("DebugFields", "Timestamp CPU:")),
          Field(Label(1, 12), "")}),
        Tab(CORE_TEXT_NOOP("DebugTabs", "Modem"),
         {Field(Label(2, 1), CORE_TEXT_NOOP("DebugFields", "Estado modem:")),
          Field(Label(2, 2), CORE_TEXT_NOOP("DebugFields", "Estado GPRS:")),
          Field(Label(2, 3), CORE_TEXT_NOOP("DebugFields", "Status do GPRS:")),
          Field(Label(2, 4), CORE_TEXT_NOOP("DebugFields", "Status do servidor:")),
          Field(Label(2, 8), CORE_TEXT_NOOP("DebugFields", "Status registro rede:")),
          Field(Label(2, 5), CORE_TEXT_NOOP("DebugFields", "Nível de sinal (rssi):")),
          Field("", CORE_TEXT_NOOP("DebugFields", "Nível de sinal (bar):")),
          Field(Label(2, 6), CORE_TEXT_NOOP("DebugFields", "Tentativas modem:")),
          Field(Label(2, 7), CORE_TEXT_NOOP("DebugFields", "Falha discagem:")),
          Field(Label(2, 12), CORE_TEXT_NOOP("DebugFields", "Led status modem:")),
          Field(Label(2, 13), CORE_TEXT_NOOP("DebugFields", "Operadora utilizada:")),
          Field(Label(2, 14), CORE_TEXT_NOOP("DebugFields", "Operadora simcard:")),
          Field(Label(2, 16), CORE_TEXT_NOOP("DebugFields", "Quantidade de APN:")),
          Field(Label(2, 15), CORE_TEXT_NOOP("DebugFields", "Tentativa conexão:")),
          Field(Label(2, 22), CORE_TEXT_NOOP("DebugFields", "Número IP GPRS:")),
          Field(Label(2, 20), CORE_TEXT_NOOP("DebugFields", "Número do IMEI:")),
          Field(Label(2, 21), CORE_TEXT_NOOP("DebugFields", "Numero simcard:"))}),
        Tab(CORE_TEXT_NOOP("DebugTabs", "Wifi"),
         {Field(Label(3, 1), CORE_TEXT_NOOP("DebugFields", "Estado modulo wifi:")),
          Field(Label(3, 2), CORE_TEXT_NOOP("DebugFields", "Conexão wifi ok:")),
          Field(Label(3, 3), CORE_TEXT_NOOP("DebugFields", "Configuração wifi:")),
          Field(Label(3, 4), CORE_TEXT_NOOP("DebugFields", "Numero local wifi:")),
          Field(Label(3, 5), CORE_TEXT_NOOP("DebugFields", "Msg TX pendente:")),
          Field(Label(3, 6), CORE_TEXT_NOOP("DebugFields", "Timer modulo wifi:")),
          Field(Label(3, 7), CORE_TEXT_NOOP("DebugFields", "Timer ping wifi:"))}),
        Tab(CORE_TEXT_NOOP("DebugTabs", "Fila"),
         {Field(Label(4, 8), CORE_TEXT_NOOP("DebugFields", "Num seq mensagem:")),
          Field(Label(4, 9), CORE_TEXT_NOOP("DebugFields", "Num seq enviado:")),
          Field(Label(4, 10), CORE_TEXT_NOOP("DebugFields", "Num seq recebido:")),
          Field(Label(4, 1), CORE_TEXT_NOOP("DebugFields", "Quant msg fila TX:")),
          Field(Label(4, 2), CORE_TEXT_NOOP("DebugFields", "Quant msg fila RX:")),
          Field(Label(4, 3), CORE_TEXT_NOOP("DebugFields", "Ptr fila TX poe:")),
          Field(Label(4, 4), CORE_TEXT_NOOP("DebugFields", "Ptr fila TX tira:")),
          Field(Label(4, 5), CORE_TEXT_NOOP("DebugFields", "Ptr fila RX poe:")),
          Field(Label(4, 6), CORE_TEXT_NOOP("DebugFields", "Ptr fila RX tira:")),
          Field(Label(4, 7), CORE_TEXT_NOOP("DebugFields", "Retrys envio nack:")),
          Field(Label(4, 11), CORE_TEXT_NOOP("DebugFields", "Tempo polling:")),
          Field(Label(4, 12), CORE_TEXT_NOOP("DebugFields", "Tempo polling red.:"))}),
        Tab(CORE_TEXT_NOOP("DebugTabs", "Sensores e atuadores")),
        Tab(CORE_TEXT_NOOP("DebugTabs", "Ibutton")),
        Tab(CORE_TEXT_NOOP("DebugTabs", "Temperatura"), temperatures),
        Tab(CORE_TEXT_NOOP("DebugTabs", "Dados erbs")),
        Tab(CORE_TEXT_NOOP("DebugTabs", "Consumo de dados")),
        Tab(CORE_TEXT_NOOP("DebugTabs", "Jammer")),
        Tab(CORE_TEXT_NOOP("DebugTabs", "Atualização remota")),
        Tab(CORE_TEXT_NOOP("DebugTabs", "RF"),
         {Field(Label(11, 1), CORE_TEXT_NOOP("DebugFields", "Módulo RF Ok:")),
          Field(Label(11, 2), CORE_TEXT_NOOP("DebugFields", "Versão do RF:")),
          Field(Label(11, 3), CORE_TEXT_NOOP("DebugFields", "Total msg TX:")),
          Field(Label(11, 4), CORE_TEXT_NOOP("DebugFields", "Total msg RX:"))}),
        Tab(CORE_TEXT_NOOP("DebugTabs", "Backup celular"),
         {Field(Label(12, 1), CORE_TEXT_NOOP("DebugFields", "Status Ademco:")),
          Field(Label(12, 2), CORE_TEXT_NOOP("DebugFields", "Status P1 Ademco:")),
          Field(Label(12, 3), CORE_TEXT_NOOP("DebugFields", "Display Ademco L1:")),
          Field(Label(12, 4), CORE_TEXT_NOOP("DebugFields", "Display Ademco L2:")),
          Field(Label(12, 5), CORE_TEXT_NOOP("DebugFields", "Status DSC 1:")),
          Field(Label(12, 6), CORE_TEXT_NOOP("DebugFields", "Status DSC 2:")),
          Field(Label(12, 7), CORE_TEXT_NOOP("DebugFields", "Memória cliente:")),
          Field(Label(12, 8), CORE_TEXT_NOOP("DebugFields", "Número telefone:")),
          Field(Label(12, 9), CORE_TEXT_NOOP("DebugFields", "Contact ID:"))}),
        Tab(CORE_TEXT_NOOP("DebugTabs", "Partições teclado"), keypads),
    };
}

}  // namespace

// A function-local static, built once on first use; later calls return the same vector.
const std::vector<StatusTab>& StatusTabs()
{
    static const std::vector<StatusTab> tabs = MakeTabs();
    return tabs;
}

std::string ShownCaption(const StatusField& field)
{
    // An empty source gives an empty caption without going through translation.
    if (field.source[0] == '\0') return {};
    const std::string caption = CoreText(kStatusFieldsContext, field.source);
    // Translates first and fills the number afterwards, so the translated text must still carry
    // %1.
    return field.number != 0 ? TextArgs(caption, {std::to_string(field.number)}) : caption;
}

std::string ShownCaption(const StatusTab& tab) { return CoreText(kStatusTabsContext, tab.source); }

// Returns -1 unless the update is explicitly visible and names one of the six pictures. Otherwise
// it returns that picture's bar count, so a visible ImageSinal3 gives 3 and a visible
// ImageSemSinal gives 0.
int ShownSignalBars(const LabelUpdate& update)
{
    if (update.visible != true) return -1;
    for (int bars = 0; bars <= 5; ++bars) {
        if (update.name == SignalPictureName(bars)) return bars;
    }
    return -1;
}
