/*
 * Holds two single-block configuration pages: the panel's arming rules (tab 9) and the alarm
 * function switch (tab 15). Each constructor lays its controls on the page body's grid and marks
 * the value-carrying ones with Data. Pack reads those controls into the block's core struct and
 * hands it to the core packer. Fill does the reverse from a received payload. A payload the
 * unpacker rejects leaves every control as it was.
 */
#include "ui/pages/rules_pages.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>

#include "core/config/alarm_blocks.h"
#include "core/panel/block_table.h"
#include "ui/common/choice_controls.h"
#include "ui/common/choice_rows.h"
#include "ui/common/field_layout.h"

// ---- Tab 9: "Regras central" ---------------------------------------------------

PanelRulesPage::PanelRulesPage(const PageSetup& setup, QWidget* parent)
    : SingleBlockPage(setup, BlockId::PanelRules, parent)
{
    QGridLayout* grid = AddPageGrid(Body());
    // One caption per rule, in the order of rules_, so caption i labels rules_[i].
    const std::array<QString, kPanelRuleCount> captions{
        tr("Contar tempo inicial para armar a central"), tr("Executar dois bips na sirene ao armar"),
        tr("Executar dois bips no buzzer ao armar"),     tr("Executar um bip na sirene ao desarmar"),
        tr("Executar um bip no buzzer ao desarmar"),
    };
    // The time first, then the rules under their label.
    delay_ = Data(AddEditRow(grid, 0, QStringLiteral("CfgTempoParaArmar"), tr("Tempo inicial armar:"),
                             tr("(em segundos - de 0 até 255)"), 0, this));
    AddLabel(grid, 1, 0, tr("Regras:"), this);
    for (std::size_t i = 0; i < kPanelRuleCount; ++i) {
        // Names and rows count from 1: rule index 0 becomes CfgRegrasParaArmar1 on grid row 2,
        // under the "Regras:" label on row 1, spanning three columns.
        const int number = static_cast<int>(i) + 1;
        rules_[i] = Data(MakeCheck(QStringLiteral("CfgRegrasParaArmar%1").arg(number), captions[i], this));
        grid->addWidget(rules_[i], 1 + number, 0, 1, 3);
    }
}

// The check boxes need no bounds, so only the delay goes through the range check, against
// NumericField::ArmingDelay.
std::vector<RangedField> PanelRulesPage::RangedFields() const { return {{delay_, NumericField::ArmingDelay}}; }

std::optional<std::vector<std::uint8_t>> PanelRulesPage::Pack()
{
    PanelRules rules;
    rules.armingDelay = ToInteger(delay_);
    // Each check box's state goes to the same index of the struct's rules array.
    for (std::size_t i = 0; i < kPanelRuleCount; ++i) rules.rules[i] = rules_[i]->isChecked();
    return PackPanelRules(rules);
}

void PanelRulesPage::Fill(const std::uint8_t* payload, std::size_t length)
{
    const std::optional<PanelRules> rules = UnpackPanelRules(payload, length);
    if (!rules) return;
    ShowNumber(delay_, rules->armingDelay);
    for (std::size_t i = 0; i < kPanelRuleCount; ++i) rules_[i]->setChecked(rules->rules[i]);
}

// ---- Tab 15: "Função alarme" -----------------------------------------------------

AlarmFunctionPage::AlarmFunctionPage(const PageSetup& setup, QWidget* parent)
    : SingleBlockPage(setup, BlockId::AlarmFunction, parent)
{
    QGridLayout* grid = AddPageGrid(Body());
    const QList<QRadioButton*> radios =
        AddRadioRow(grid, 0, tr("Função alarme:"),
                    {{QStringLiteral("CfgBackupAlarmeAtivadoHab"), tr("Habilitada")},
                     {QStringLiteral("CfgBackupAlarmeAtivadoDesab"), tr("Desabilitada")}},
                    this);
    // The buttons come back in the order listed, so index 0 is "Habilitada" and index 1 is
    // "Desabilitada".
    enabled_ = Data(radios[0]);
    disabled_ = Data(radios[1]);
}

// Only the "Habilitada" button is read, so "Desabilitada" checked and neither checked both pack as
// disabled.
std::optional<std::vector<std::uint8_t>> AlarmFunctionPage::Pack() { return PackAlarmFunction(enabled_->isChecked()); }

void AlarmFunctionPage::Fill(const std::uint8_t* payload, std::size_t length)
{
    const std::optional<bool> enabled = UnpackAlarmFunction(payload, length);
    // A rejected payload leaves both buttons as they were.
    if (!enabled) return;
    (*enabled ? enabled_ : disabled_)->setChecked(true);
}
