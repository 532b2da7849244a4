/*
 * Builds the configuration notebook's pages from one fixed table, each entry holding an object
 * name, an untranslated caption and a factory for its page type. CreateConfigPages walks the table
 * in order, numbers the tabs from 1, translates each caption at run time in the "ConfigTabs"
 * context and hands every page the same session and dialogs. The pages come back in table order,
 * each created with the given parent widget.
 */
#include "ui/pages/config_pages.h"

#include <QCoreApplication>

#include "ui/pages/actuator_page.h"
#include "ui/pages/config_page.h"
#include "ui/pages/info_pages.h"
#include "ui/pages/keypad_pages.h"
#include "ui/pages/modem_page.h"
#include "ui/pages/network_pages.h"
#include "ui/pages/rf_sensors_page.h"
#include "ui/pages/rules_pages.h"
#include "ui/pages/safe_page.h"
#include "ui/pages/sensor_page.h"

namespace {

using PageFactory = ConfigPage* (*)(const PageSetup& setup, QWidget* parent);

// One notebook tab: its Qt object name, its caption as a translation key, and the function that
// builds its page.
struct TabEntry {
    const char* objectName;
    const char* caption;  // UTF-8, translated in the context "ConfigTabs"
    PageFactory make;
};

// Gives every page type a factory with one common signature, so the table can hold plain function
// pointers.
template <typename Page>
ConfigPage* Make(const PageSetup& setup, QWidget* parent)
{
    return new Page(setup, parent);
}

// The notebook, in order.
constexpr TabEntry kTabs[] = {
    {"TabSheet1", QT_TRANSLATE_NOOP("ConfigTabs", "Número IP e Porta"), Make<IpPortsPage>},
    {"TabSheet2", QT_TRANSLATE_NOOP("ConfigTabs", "Intervalo de polling"), Make<PollingPage>},
    {"TabSheet3", QT_TRANSLATE_NOOP("ConfigTabs", "Wifi"), Make<WifiPage>},
    {"TabSheet4", QT_TRANSLATE_NOOP("ConfigTabs", "Modem GPRS"), Make<ModemPage>},
    {"TabSheet5", QT_TRANSLATE_NOOP("ConfigTabs", "Sensores"), Make<SensorPage>},
    {"TabSheet6", QT_TRANSLATE_NOOP("ConfigTabs", "Atuadores"), Make<ActuatorPage>},
    {"TabSheet7", QT_TRANSLATE_NOOP("ConfigTabs", "Ibutton"), Make<IbuttonPage>},
    {"TabSheet8", QT_TRANSLATE_NOOP("ConfigTabs", "Sensores RF"), Make<RfSensorsPage>},
    {"TabSheet24", QT_TRANSLATE_NOOP("ConfigTabs", "Regras central"), Make<PanelRulesPage>},
    {"TabSheet26", QT_TRANSLATE_NOOP("ConfigTabs", "Endereço teclado"), Make<KeypadAddressPage>},
    {"TabSheet27", QT_TRANSLATE_NOOP("ConfigTabs", "Partição teclado"), Make<KeypadPartitionPage>},
    {"TabSheet28", QT_TRANSLATE_NOOP("ConfigTabs", "Cofre"), Make<SafePage>},
    {"TabSheet29", QT_TRANSLATE_NOOP("ConfigTabs", "DNS"), Make<DnsPage>},
    {"TabSheet30", QT_TRANSLATE_NOOP("ConfigTabs", "Sensor temperatura"), Make<TemperatureSensorPage>},
    {"TabSheet18", QT_TRANSLATE_NOOP("ConfigTabs", "Função alarme"), Make<AlarmFunctionPage>},
};

}  // namespace

// The caller gets the pages in table order; the vector holds plain pointers, and each page was
// created with the given parent.
std::vector<ConfigPage*> CreateConfigPages(PanelSession& session, Dialogs& dialogs, QWidget* parent)
{
    std::vector<ConfigPage*> pages;
    int tabNumber = 0;
    for (const TabEntry& tab : kTabs) {
        // The number follows the table position, not the digits in the object name: "TabSheet1"
        // gets 1, and "TabSheet18", the last entry, gets 15. QT_TRANSLATE_NOOP only marks the
        // caption for extraction, so translate here does the actual lookup.
        const PageSetup setup{++tabNumber, QString::fromLatin1(tab.objectName),
                              QCoreApplication::translate("ConfigTabs", tab.caption), session, dialogs};
        pages.push_back(tab.make(setup, parent));
    }
    return pages;
}
