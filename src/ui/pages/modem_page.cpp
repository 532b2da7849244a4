/*
 * Builds the GPRS modem tab as five sub-pages over the block list kModemSubPageBlocks, with one
 * caption per sub-page passed to SubPageBlocksPage. The constructor lays out controls on sub-pages
 * 2 to 4 through their own builders. Only the simcard data block is listed as filled by this page.
 * Fill decodes that block's send interval into the one edit kept for it in simcardInterval_.
 */
#include "ui/pages/modem_page.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include "core/config/modem_blocks.h"
#include "core/panel/block_table.h"
#include "ui/common/choice_controls.h"
#include "ui/common/choice_rows.h"
#include "ui/common/field_layout.h"

namespace {

// These are indices into the caption list passed to the base: 2 is "Enviar dados do simcard", 3 is
// "Senha PIN" and 4 is "Dados ERB".
constexpr int kSimcardDataPage = 2;
constexpr int kSimPinPage = 3;
constexpr int kCellTowerDataPage = 4;
// Four characters hold any PIN from 0 to 9999, the range the hint gives.
constexpr int kPinLength = 4;

}  // namespace

ModemPage::ModemPage(const PageSetup& setup, QWidget* parent)
    : SubPageBlocksPage(setup, QStringLiteral("PageControlModem"),
                        {tr("Regras jamming detection"), tr("Nível jamming detection"), tr("Enviar dados do simcard"),
                         tr("Senha PIN"), tr("Dados ERB")},
                        {kModemSubPageBlocks.begin(), kModemSubPageBlocks.end()}, parent)
{
    QTabWidget* pages = SubPages();
    BuildSimcardData(pages->widget(kSimcardDataPage));
    BuildSimPin(pages->widget(kSimPinPage));
    BuildCellTowerData(pages->widget(kCellTowerDataPage));
}

void ModemPage::BuildSimcardData(QWidget* page)
{
    // Kept in a member because Fill writes the decoded interval into this edit.
    simcardInterval_ =
        Data(AddEditRow(AddSubPageGrid(page), 0, QStringLiteral("ConfigTempoEnvioDadosSimcard"),
                        tr("Tempo envio dados simcard:"), tr("(em segundos - de 3600 até 23328000)"), 0, page));
}

void ModemPage::BuildSimPin(QWidget* page)
{
    QGridLayout* grid = AddSubPageGrid(page);
    AddLabel(grid, 0, 0, tr("Configuração:"), page);
    // The pair sits on a panel of its own, apart from the other controls.
    auto* pinState = new QWidget(page);
    auto* pinStateRow = new QHBoxLayout(pinState);
    // Zero margins keep the radios lined up with the other controls in the grid.
    pinStateRow->setContentsMargins(0, 0, 0, 0);
    pinStateRow->addWidget(Data(MakeRadio(QStringLiteral("CfgPinSimcardHab"), tr("Habilitada"), pinState)));
    pinStateRow->addWidget(Data(MakeRadio(QStringLiteral("CfgPinSimcardDesab"), tr("Desabilitada"), pinState)));
    grid->addWidget(pinState, 0, 1, 1, 2);

    const QString hint = tr("(senha de 0 até 9999)");
    // Both PIN edits share one hint and are limited to four characters.
    Data(AddEditRow(grid, 1, QStringLiteral("CfgSenhaPinSimcard1"), tr("Senha pin para o simcard 1:"), hint, kPinLength,
                    page));
    Data(AddEditRow(grid, 2, QStringLiteral("CfgSenhaPinSimcard2"), tr("Senha pin para o simcard 2:"), hint, kPinLength,
                    page));
    AddLabel(grid, 3, 0, tr("Ativar o PIN automaticamente:"), page);
    grid->addWidget(Data(MakeCheck(QStringLiteral("CfgAtivacaoAutoPinSimcardHab"), tr("Sim"), page)), 3, 1);
    auto* warning =
        new QLabel(tr("Atenção: ao configurar a senha PIN errada vai  fazer com que o simcard seja bloqueado."), page);
    grid->addWidget(warning, 4, 0, 1, 3);
    auto* unblock = new QLabel(tr("Uma vez bloqueado, somente com a senha PUK para o desbloqueio."), page);
    grid->addWidget(unblock, 5, 0, 1, 3);
}

void ModemPage::BuildCellTowerData(QWidget* page)
{
    QGridLayout* grid = AddSubPageGrid(page);
    AddLabel(grid, 0, 0, tr("Enviar dados das ERBs:"), page);
    // These two radios are the only ones under this sub-page, so they exclude each other.
    grid->addWidget(Data(MakeRadio(QStringLiteral("CfgDadosErbSim"), tr("Sim"), page)), 0, 1);
    grid->addWidget(Data(MakeRadio(QStringLiteral("CfgDadosErbNao"), tr("Não"), page)), 0, 2);
    auto* note = new QLabel(
        tr("Atenção: ao habilitar o envio dos dados das ERBs, terá um aumento de 70 bytes a cada mensagem"), page);
    grid->addWidget(note, 1, 0, 1, 3);
    grid->addWidget(new QLabel(tr("de tracking e tracking em sleep (protocolo binário)."), page), 2, 0, 1, 3);
}

// Only the simcard data block is listed, which matches what Fill decodes.
std::vector<std::uint8_t> ModemPage::FilledBlocks() const { return {BlockByte(BlockId::SimcardData)}; }


void ModemPage::Fill(const std::uint8_t* payload, std::size_t length)
{
    // A payload that does not decode as the interval leaves the edit unchanged.
    const std::optional<std::int32_t> seconds = UnpackSimcardDataInterval(payload, length);
    if (seconds) ShowNumber(simcardInterval_, *seconds);
}
