/*
 * Builds three tabs that have no panel block of their own: the iButton driver code, the DNS
 * settings and the temperature sensor limits. Each constructor only lays out controls on the page
 * body. Most fields are created disabled, so they are shown but cannot be edited. There is no
 * packing or filling here. Hint texts come from small helpers that translate when they are called,
 * so each page gets them in the language already chosen.
 */
#include "ui/pages/info_pages.h"

#include <QCoreApplication>
#include <QCheckBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include "ui/common/choice_controls.h"
#include "ui/common/choice_rows.h"
#include "ui/common/field_layout.h"

namespace {

// Made when a page is built, after the program chose its language.
QString HexHint() { return QCoreApplication::translate("InfoPages", "(A-F, a-f ou 0-9)"); }
// Shared hint for the fields that hold a byte of seconds, 0 to 255.
QString ByteSecondsHint() { return QCoreApplication::translate("InfoPages", "(de 0 até 255 segundos)"); }

// Wraps AddEditRow and disables the new edit, so the row keeps its caption and hint but does not
// accept typing.
QLineEdit* AddDisabledEditRow(QGridLayout* grid, int row, const QString& objectName, const QString& caption,
                              const QString& hint, int maxLength, QWidget* parent)
{
    QLineEdit* edit = AddEditRow(grid, row, objectName, caption, hint, maxLength, parent);
    edit->setEnabled(false);
    return edit;
}

}  // namespace

// ---- Tab 7: "Ibutton" --------------------------------------------------------------

IbuttonPage::IbuttonPage(const PageSetup& setup, QWidget* parent)
    : BlocklessPage(setup, parent)
{
    QGridLayout* grid = AddPageGrid(Body());
    // Passes 128 as the length argument, matching the top of the 1 to 128 range in the hint.
    QLineEdit* driver = AddEditRow(grid, 0, QStringLiteral("EdNumeroIdMotorista"), tr("Numero ID Motorista:"),
                                   tr("(valor de 1 até 128)"), 128, this);
    // Starts at driver 1, the lowest value in the range.
    driver->setText(QStringLiteral("1"));
    AddLabel(grid, 1, 0, tr("Codigo único do ID:"), this);
    QStringList cells;
    // The cells are named from NumIdMoto6 down to NumIdMoto1, so the leftmost cell carries the
    // highest number.
    for (int cell = 6; cell >= 1; --cell) cells << QStringLiteral("NumIdMoto%1").arg(cell);
    AddCodeCells(grid, 1, 1, cells, 2, true, this);
    AddLabel(grid, 1, 2, HexHint(), this);
}

// ---- Tab 13: "DNS" ------------------------------------------------------------------

DnsPage::DnsPage(const PageSetup& setup, QWidget* parent)
    : BlocklessPage(setup, parent)
{
    // The inner notebook and an empty frame share one row with equal stretch 1, so the notebook
    // takes half the page width.
    auto* row = new QHBoxLayout;
    auto* notebook = new QTabWidget(this);
    notebook->setObjectName(QStringLiteral("TabbedNotebookDNS"));
    row->addWidget(notebook, 1);
    row->addWidget(new QFrame(this), 1);
    Body()->addLayout(row, 1);

    auto* names = new QWidget(notebook);
    notebook->addTab(names, tr("DNS"));
    auto* namesGrid = new QGridLayout(names);
    const QList<QRadioButton*> choice = AddRadioRow(namesGrid, 0, tr("Numero do DNS:"),
                                                    {{QStringLiteral("CheckDNS1"), tr("DNS 1")},
                                                     {QStringLiteral("CheckDNS2"), tr("DNS 2")},
                                                     {QStringLiteral("CheckDNS3"), tr("DNS 3")},
                                                     {QStringLiteral("CheckDNS4"), tr("DNS 4")}},
                                                    names, tr("(selecione qual é o DNS para configurar)"));
    // DNS 1 starts checked, so one server is always selected on the page.
    choice.front()->setChecked(true);
    AddDisabledEditRow(namesGrid, 1, QStringLiteral("NomeDNS"), tr("Nome do DNS:"), tr("(até 50 caracteres)"), 50,
                       names);
    // Stretching the empty row below pushes both rows to the top of the sub-tab.
    namesGrid->setRowStretch(2, 1);

    auto* settings = new QWidget(notebook);
    notebook->addTab(settings, tr("Configuração"));
    auto* settingsGrid = new QGridLayout(settings);
    const QList<QRadioButton*> update =
        AddRadioRow(settingsGrid, 0, tr("Habilita atualização dos numeros IP via DNS:"),
                    {{QStringLiteral("ConfiguracaoAtualizaNunIpDNSHab"), tr("Habilitado")},
                     {QStringLiteral("ConfiguracaoAtualizaNunIpDNSDesab"), tr("Desabilitado")}},
                    settings);
    // The update choice stays visible but cannot be changed, like the check time below it.
    for (QRadioButton* radio : update) radio->setEnabled(false);
    AddDisabledEditRow(settingsGrid, 1, QStringLiteral("ConfiguracaoTimerVerificaDNS"),
                       tr("Tempo de verificação do DNS:"), tr("(de 3600 até 2592000 segundos)"), 0, settings);
    settingsGrid->setRowStretch(2, 1);
}

// ---- Tab 14: "Sensor temperatura" ---------------------------------------------------

TemperatureSensorPage::TemperatureSensorPage(const PageSetup& setup, QWidget* parent)
    : BlocklessPage(setup, parent)
{
    // The first two rows use single edits, while the limit rows below use five columns: caption,
    // value, debounce caption, debounce edit and hint.
    QGridLayout* grid = AddPageGrid(Body());
    // The hints of the first two rows may run over the debounce columns.
    QLineEdit* alert =
        AddEditRow(grid, 0, QStringLiteral("NumeroAlertaTemperatura"), tr("Numero do alerta:"), QString(), 0, this);
    alert->setText(QStringLiteral("1"));
    // This label spans columns 2 to 4, so it does not widen column 2, which the debounce captions
    // use.
    grid->addWidget(new QLabel(tr("(valor de 1 até 10)"), this), 0, 2, 1, 3);

    AddLabel(grid, 1, 0, tr("Codigo unico do sensor:"), this);
    QStringList cells;
    // The six code cells are named Edit8 through Edit13, left to right.
    for (int edit = 8; edit <= 13; ++edit) cells << QStringLiteral("Edit%1").arg(edit);
    AddCodeCells(grid, 1, 1, cells, 0, false, this);
    // Also spans columns 2 to 4, for the same reason as the alert hint.
    grid->addWidget(new QLabel(HexHint(), this), 1, 2, 1, 3);

    // A limit row: the temperature with its sign box, then its debounce time.
    const struct {
        const char* caption;
        const char* temperature;
        const char* negative;
        const char* debounce;
    } limits[] = {
        {QT_TRANSLATE_NOOP("InfoPages", "Temperatura minima:"), "Edit14", "CheckBox14", "Edit15"},
        {QT_TRANSLATE_NOOP("InfoPages", "Temperatura maxima:"), "Edit16", "CheckBox15", "Edit17"},
    };
    // Rows 0 and 1 already hold the alert number and the sensor code, so the minimum limit goes on
    // row 2 and the maximum on row 3.
    int row = 2;
    for (const auto& limit : limits) {
        AddLabel(grid, row, 0, QCoreApplication::translate("InfoPages", limit.caption), this);
        auto* line = new QHBoxLayout;
        QLineEdit* temperature = MakeEdit(QString::fromLatin1(limit.temperature), 0, this);
        temperature->setEnabled(false);
        // The sign box sits next to the temperature edit, so only the magnitude is typed into the
        // edit.
        QCheckBox* negative = MakeCheck(QString::fromLatin1(limit.negative), tr("Negativa"), this);
        negative->setEnabled(false);
        line->addWidget(temperature);
        line->addWidget(negative);
        grid->addLayout(line, row, 1);
        AddLabel(grid, row, 2, tr("Tempo debounce:"), this);
        QLineEdit* debounce = MakeEdit(QString::fromLatin1(limit.debounce), 0, this);
        debounce->setEnabled(false);
        grid->addWidget(debounce, row, 3);
        AddLabel(grid, row, 4, ByteSecondsHint(), this);
        ++row;
    }
    // The restore times line up under the debounce times; their long
    // captions span the first three columns so the page fits the window.
    const struct {
        const char* caption;
        const char* name;
    } restores[] = {
        {QT_TRANSLATE_NOOP("InfoPages", "Tempo de deb. de restaure da temp. minima:"), "Edit18"},
        {QT_TRANSLATE_NOOP("InfoPages", "Tempo de deb. de restaure da temp. maxima:"), "Edit19"},
    };
    // This loop continues from row 4, left there by the limit loop, so the restore times land on
    // rows 4 and 5, in column 3 under the debounce edits.
    for (const auto& restore : restores) {
        // The caption spans columns 0 to 2, as the comment above explains.
        grid->addWidget(new QLabel(QCoreApplication::translate("InfoPages", restore.caption), this), row, 0, 1, 3);
        QLineEdit* edit = MakeEdit(QString::fromLatin1(restore.name), 0, this);
        edit->setEnabled(false);
        grid->addWidget(edit, row, 3);
        AddLabel(grid, row, 4, ByteSecondsHint(), this);
        ++row;
    }
}
