/*
 * Edits the safe ("cofre") function block: an on/off choice, the actuator polarity, two
 * temperature limits typed as decimal text, two debounce times and the longest time open.
 * Temperatures go through the core's EncodeTemperature, which yields both a verdict and the
 * encoded word. Validate uses the verdict and Pack uses the word. The three integer fields are
 * bounded through RangedFields instead. Fill decodes each temperature word back to text, so a read
 * block shows in the form it is typed.
 */
#include "ui/pages/safe_page.h"

#include <QGridLayout>
#include <QLineEdit>
#include <QRadioButton>

#include "core/config/safe_blocks.h"
#include "core/panel/block_table.h"
#include "ui/common/choice_rows.h"
#include "ui/common/field_layout.h"
#include "ui/common/messages.h"

namespace {

// One encoder for both Validate and Pack, so the text that passed the check is the text that is
// packed.
TemperatureEntry Temperature(const QLineEdit* field) { return EncodeTemperature(field->text().toStdString()); }

}  // namespace

SafePage::SafePage(const PageSetup& setup, QWidget* parent)
    : SingleBlockPage(setup, BlockId::SafeFunction, parent)
{
    QGridLayout* grid = AddPageGrid(Body());
    const QList<QRadioButton*> function = AddRadioRow(grid, 0, tr("Função cofre:"),
                                                      {{QStringLiteral("CfgFuncaoCofreHab"), tr("Habilitada")},
                                                       {QStringLiteral("CfgFuncaoCofreDesab"), tr("Desabilitada")}},
                                                      this);
    enabled_ = Data(function[0]);
    disabled_ = Data(function[1]);
    const QList<QRadioButton*> polarity =
        AddRadioRow(grid, 1, tr("Polaridade atuador:"),
                    {{QStringLiteral("CfgPolAtuadorCofre1"), tr("Ligado em TERRA")},
                     {QStringLiteral("CfgPolAtuadorCofre2"), tr("Ligado em FLUTUANTE")}},
                    this);
    groundActuator_ = Data(polarity[0]);
    floatingActuator_ = Data(polarity[1]);
    AlignRadioColumns({function, polarity});

    const QString degrees = tr("(em graus - de -55.0 até +125.0)");
    const QString byteSeconds = tr("(em segundos - de 0 até 255)");
    // The lengths passed, 6, 3 and 5, match the character counts of "+125.0", "255" and "65535" in
    // the hints.
    maxTemperature_ = Data(
        AddEditRow(grid, 2, QStringLiteral("CfgTemperaturaMaxCofre"), tr("Temperatura máxima:"), degrees, 6, this));
    minTemperature_ = Data(
        AddEditRow(grid, 3, QStringLiteral("CfgTemperaturaMinCofre"), tr("Temperatura mínima:"), degrees, 6, this));
    maxDebounce_ = Data(AddEditRow(grid, 4, QStringLiteral("CfgTempoDebTempMaxCofre"),
                                   tr("Tempo de debounce temp. max.:"), byteSeconds, 3, this));
    minDebounce_ = Data(AddEditRow(grid, 5, QStringLiteral("CfgTempoDebTempMinCofre"),
                                   tr("Tempo de debounce temp. min.:"), byteSeconds, 3, this));
    longestOpen_ = Data(AddEditRow(grid, 6, QStringLiteral("CfgTempoMaxAbertoCofre"), tr("Tempo máximo cofre aberto:"),
                                   tr("(em segundos - de 0 até 65535)"), 5, this));
}

bool SafePage::Validate()
{
    // Maximum first, then minimum; the first failure ends the check. The two limits are not
    // compared with each other here.
    for (QLineEdit* field : {maxTemperature_, minTemperature_}) {
        switch (Temperature(field).check) {
        case TemperatureCheck::Accepted:
            break;
        case TemperatureCheck::OutOfRange:
            // Here the failing field itself is passed to Fail, unlike the unreadable case below.
            Fail(field, messages::ValueOutOfRange());
            return false;
        case TemperatureCheck::Unreadable:
            // A number too large to read at all: said as such, focus left alone.
            Fail(nullptr, tr("Erro ao tentar ler a configuração da temperatura."));
            return false;
        }
    }
    // Only the temperatures are judged here; the debounce and open-time fields are listed in
    // RangedFields instead.
    return true;
}

// Each integer field is paired with its own NumericField bounds; the temperatures and radio
// buttons are absent.
std::vector<RangedField> SafePage::RangedFields() const
{
    return {{maxDebounce_, NumericField::SafeMaxDebounce},
            {minDebounce_, NumericField::SafeMinDebounce},
            {longestOpen_, NumericField::SafeLongestOpen}};
}

std::optional<std::vector<std::uint8_t>> SafePage::Pack()
{
    SafeFunction safe;
    safe.enabled = enabled_->isChecked();
    // Neither polarity button checked travels as floating, as unchecked TERRA does.
    safe.floatingActuator = !groundActuator_->isChecked();
    // Only the encoded word is kept; the encoding's verdict is not looked at in Pack.
    safe.maxTemperature = Temperature(maxTemperature_).word;
    safe.minTemperature = Temperature(minTemperature_).word;
    safe.maxDebounce = ToInteger(maxDebounce_);
    safe.minDebounce = ToInteger(minDebounce_);
    safe.longestOpen = ToInteger(longestOpen_);
    return PackSafeFunction(safe);
}

void SafePage::Fill(const std::uint8_t* payload, std::size_t length)
{
    const std::optional<SafeFunction> safe = UnpackSafeFunction(payload, length);
    // A rejected payload changes no control.
    if (!safe) return;
    (safe->enabled ? enabled_ : disabled_)->setChecked(true);
    (safe->floatingActuator ? floatingActuator_ : groundActuator_)->setChecked(true);
    // DecodeTemperature turns the stored word back into the decimal text the field takes.
    maxTemperature_->setText(QString::fromStdString(DecodeTemperature(safe->maxTemperature)));
    minTemperature_->setText(QString::fromStdString(DecodeTemperature(safe->minTemperature)));
    ShowNumber(maxDebounce_, safe->maxDebounce);
    ShowNumber(minDebounce_, safe->minDebounce);
    ShowNumber(longestOpen_, safe->longestOpen);
}
