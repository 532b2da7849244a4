/*
 * Builds the actuator tab as four sub-pages (output types, siren, common outputs, buzzer), each
 * tied to its block in kActuatorSubPageBlocks in notebook order. Every data control is registered
 * through OnSubPage with its sub-page index, so edit unlocks only the showing sub-page's controls.
 * Pack picks its payload by the showing sub-page, but Fill picks by the answer's first byte, so
 * each answer fills its own controls whichever sub-page shows. OnModelIdentified shows or hides
 * outputs 3 and 4 once a model's rule for them is known.
 */
#include "ui/pages/actuator_page.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include "core/panel/block_table.h"
#include "session/panel_session.h"
#include "ui/common/choice_controls.h"
#include "ui/common/choice_rows.h"
#include "ui/common/field_layout.h"

namespace {

// Passed to AddEditRow for every siren field: three characters hold 255, the highest value the
// captions name.
constexpr int kSirenFieldLength = 3;

// Made when a page is built, after the program chose its language.
QString GroundCaption()
{
    // Shared by the ground buttons of both common outputs and the buzzer; the siren's buttons have
    // wording of their own.
    return ActuatorPage::tr("Ativado em terra (ligada = saida em terra / desligada = saida flutuante)");
}
QString FloatCaption()
{
    return ActuatorPage::tr("Desativado em float (ligada = saida flutuante / desligada = saida em terra)");
}

// Only ever checks one button; with the pair exclusive, ground alone decides both, e.g. ground
// false checks floatButton and unchecks groundButton.
void CheckPolarity(bool ground, QRadioButton* groundButton, QRadioButton* floatButton)
{
    // The pair is exclusive: checking one unchecks the other.
    (ground ? groundButton : floatButton)->setChecked(true);
}

}  // namespace

// The captions, the block list and the enum values Outputs, SirenPage, Common and BuzzerPage must
// share one order, since those values serve as sub-page indexes.
ActuatorPage::ActuatorPage(const PageSetup& setup, QWidget* parent)
    : SubPageBlocksPage(setup, QStringLiteral("PageControlAtuadores"),
                        {tr("Saídas"), tr("Sirene"), tr("Comum"), tr("Buzzer")},
                        {kActuatorSubPageBlocks.begin(), kActuatorSubPageBlocks.end()}, parent)
{
    // The base constructor already added one page per caption, so each widget(index) below exists.
    QTabWidget* pages = SubPages();
    BuildOutputs(pages->widget(Outputs));
    BuildSiren(pages->widget(SirenPage));
    BuildCommon(pages->widget(Common));
    BuildBuzzer(pages->widget(BuzzerPage));
}

void ActuatorPage::BuildOutputs(QWidget* page)
{
    // Loaded once and shared by every output's combo.
    const QStringList items = ChoiceItems("ConfigChoices", kActuatorTypeItems);
    QGridLayout* grid = AddSubPageGrid(page);
    // Kept only so the captions of outputs 3 and 4 can be hidden along with their combos.
    std::array<QLabel*, kActuatorOutputCount> labels{};
    for (std::size_t i = 0; i < kActuatorOutputCount; ++i) {
        const int row = static_cast<int>(i);
        // Captions and object names count from 1, e.g. i = 2 gives "Tipo atuador 3:" and
        // TipoAtuador3.
        labels[i] = AddLabel(grid, row, 0, tr("Tipo atuador %1:").arg(row + 1), page);
        types_[i] = OnSubPage(Outputs, MakeChoiceCombo(QStringLiteral("TipoAtuador%1").arg(row + 1), items, page));
        grid->addWidget(types_[i], row, 1);
    }
    // The empty third column takes the spare width, keeping labels and combos at the left.
    grid->setColumnStretch(2, 1);
    // Indexes 2 and 3 are outputs 3 and 4, so kActuatorOutputCount must be at least 4.
    output3Caption_ = labels[2];
    output3Caption_->setObjectName(QStringLiteral("Label67"));
    output4Caption_ = labels[3];
    output4Caption_->setObjectName(QStringLiteral("Label66"));
}

void ActuatorPage::BuildSiren(QWidget* page)
{
    QGridLayout* grid = AddSubPageGrid(page);
    // The polarity column comes first; the numeric rows follow from grid row 2.
    PolarityColumn(SirenPage, grid, 0, tr("Polaridade da sirene:"),
                   {QStringLiteral("CheckBoxSirene1"),
                    tr("Sirene em terra (ligada = saida em terra / desligada = saida flutuante)")},
                   {QStringLiteral("CheckBoxSirene2"),
                    tr("Sirene em float (ligada = saida flutuante / desligada = saida em terra)")},
                   page, sirenGround_, sirenFloat_);

    // One hint serves all three time fields.
    const QString seconds = tr("(em segundos - de 0 até 255)");
    sirenDelay_ =
        OnSubPage(SirenPage, AddEditRow(grid, 2, QStringLiteral("TempoRetardoSirene"),
                                        tr("Tempo de retardo para ligar:"), seconds, kSirenFieldLength, page));
    sirenTimeOn_ = OnSubPage(SirenPage, AddEditRow(grid, 3, QStringLiteral("TempoAtivacaoSirene"),
                                                   tr("Tempo de ativação:"), seconds, kSirenFieldLength, page));
    sirenTimeAtRest_ = OnSubPage(SirenPage, AddEditRow(grid, 4, QStringLiteral("TempoRepousoSirene"),
                                                       tr("Tempo de repouso:"), seconds, kSirenFieldLength, page));
    sirenRepetitions_ =
        OnSubPage(SirenPage, AddEditRow(grid, 5, QStringLiteral("NumeroRepeticaoSirene"), tr("Numero de repetições:"),
                                        tr("(valor entre 0 a 255 - sendo que 255 = sempre)"), kSirenFieldLength, page));
}

void ActuatorPage::PolarityColumn(SubPage subPage, QGridLayout* grid, int row, const QString& caption,
                                  const NamedCaption& ground, const NamedCaption& floating, QWidget* page,
                                  QRadioButton*& groundButton, QRadioButton*& floatButton)
{
    // The pair comes back in the order given: ground first, then float; both go on the same
    // sub-page, so edit unlocks both.
    const QList<QRadioButton*> pair = AddRadioColumn(grid, row, caption, {ground, floating}, page);
    groundButton = OnSubPage(subPage, pair[0]);
    floatButton = OnSubPage(subPage, pair[1]);
}

void ActuatorPage::BuildCommon(QWidget* page)
{
    QGridLayout* grid = AddSubPageGrid(page);
    // One polarity column per common output, in grid rows 0 and 1.
    PolarityColumn(Common, grid, 0, tr("Polaridade atuador 1:"),
                   {QStringLiteral("PolaridadeAtuadorC1_T"), GroundCaption()},
                   {QStringLiteral("PolaridadeAtuadorC1_F"), FloatCaption()}, page, common1Ground_, common1Float_);
    PolarityColumn(Common, grid, 1, tr("Polaridade atuador 2:"),
                   {QStringLiteral("PolaridadeAtuadorC2_T"), GroundCaption()},
                   {QStringLiteral("PolaridadeAtuadorC2_F"), FloatCaption()}, page, common2Ground_, common2Float_);
}

void ActuatorPage::BuildBuzzer(QWidget* page)
{
    QGridLayout* grid = AddSubPageGrid(page);
    PolarityColumn(BuzzerPage, grid, 0, tr("Polaridade buzzer:"),
                   {QStringLiteral("PolaridadeAtuadorBuzzerT"), GroundCaption()},
                   {QStringLiteral("PolaridadeAtuadorBuzzerF"), FloatCaption()}, page, buzzerGround_, buzzerFloat_);
}

// ---- The cycle's hooks ------------------------------------------------------------

std::vector<RangedField> ActuatorPage::RangedFields() const
{
    // Only the siren sub-page has numeric fields; the other sub-pages write with no range check.
    if (SubPages()->currentIndex() != SirenPage) return {};
    // In screen order.
    return {{sirenDelay_, NumericField::SirenDelay},
            {sirenTimeOn_, NumericField::SirenTimeOn},
            {sirenTimeAtRest_, NumericField::SirenTimeAtRest},
            {sirenRepetitions_, NumericField::SirenRepetitions}};
}

std::optional<std::vector<std::uint8_t>> ActuatorPage::Pack()
{
    // Chosen by the showing sub-page, the same index ReadBlockId uses, so a write sends the block
    // that sub-page was read from.
    switch (SubPages()->currentIndex()) {
    case Outputs: {
        std::array<int, kActuatorOutputCount> indexes{};
        for (std::size_t i = 0; i < kActuatorOutputCount; ++i) indexes[i] = ChoiceIndex(types_[i]);
        // The session's model code goes along with the combo indexes to PackActuatorTypes.
        return PackActuatorTypes(indexes, Session().ModelCode());
    }
    case SirenPage:
        // A field whose text is not a number throws ConversionError here, which ends the write's
        // click handler with the report and sends nothing.
        return PackSiren({sirenGround_->isChecked(), ToInteger(sirenDelay_), ToInteger(sirenTimeOn_),
                          ToInteger(sirenTimeAtRest_), ToInteger(sirenRepetitions_)});
    case Common: return PackCommonOutputs({common1Ground_->isChecked(), common2Ground_->isChecked()});
    case BuzzerPage: return PackBuzzer(buzzerGround_->isChecked());
    // No sub-page showing (index -1) or an unknown index: nothing to send, and RequestWrite sends
    // nothing.
    default: return std::nullopt;
    }
}

void ActuatorPage::Fill(const std::uint8_t* payload, std::size_t length)
{
    // Whatever sub-page shows: each answer fills its own controls.
    if (length == 0) return;
    // The first byte is the block id.
    switch (static_cast<BlockId>(payload[0])) {
    case BlockId::Actuators:
        if (const auto types = UnpackActuatorTypes(payload, length)) {
            // Bounded by both sizes, so an unpacked list of any length never indexes past the four
            // combos.
            for (std::size_t i = 0; i < types->size() && i < types_.size(); ++i) types_[i]->setCurrentIndex((*types)[i]);
        }
        break;
    case BlockId::Siren:
        if (const auto siren = UnpackSiren(payload, length)) {
            CheckPolarity(siren->ground, sirenGround_, sirenFloat_);
            ShowNumber(sirenDelay_, siren->delay);
            ShowNumber(sirenTimeOn_, siren->timeOn);
            ShowNumber(sirenTimeAtRest_, siren->timeAtRest);
            ShowNumber(sirenRepetitions_, siren->repetitions);
        }
        break;
    case BlockId::CommonActuator:
        if (const auto common = UnpackCommonOutputs(payload, length)) {
            CheckPolarity(common->output1Ground, common1Ground_, common1Float_);
            CheckPolarity(common->output2Ground, common2Ground_, common2Float_);
        }
        break;
    case BlockId::Buzzer:
        // UnpackBuzzer yields the ground flag alone, or nothing when the answer is refused.
        if (const auto ground = UnpackBuzzer(payload, length)) CheckPolarity(*ground, buzzerGround_, buzzerFloat_);
        break;
    default: break;
    }
}

void ActuatorPage::OnModelIdentified(std::uint8_t modelCode)
{
    // No value means no rule for this model, and outputs 3 and 4 keep whatever visibility they
    // had.
    const std::optional<bool> show = ShowsOutputs3And4(modelCode);
    if (!show) return;
    // Caption and combo go together, so a hidden output leaves no stray label.
    for (QWidget* control : {static_cast<QWidget*>(output3Caption_), static_cast<QWidget*>(types_[2]),
                             static_cast<QWidget*>(output4Caption_), static_cast<QWidget*>(types_[3])}) {
        control->setVisible(*show);
    }
}
