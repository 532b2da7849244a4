/*
 * Builds two tabs, each tied to one panel block: the keypad address and the partition of each
 * keypad. The constructors create choice combos and register them through Data. Pack turns the
 * selected indices into block bytes with the core packers. Fill decodes an answer and selects the
 * matching items, and leaves the page as it was when the payload does not decode.
 */
#include "ui/pages/keypad_pages.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "core/panel/block_table.h"
#include "ui/common/choice_controls.h"
#include "ui/common/choice_rows.h"
#include "ui/common/field_layout.h"

// ---- Tab 10: "Endereço teclado" ------------------------------------------------

KeypadAddressPage::KeypadAddressPage(const PageSetup& setup, QWidget* parent)
    : SingleBlockPage(setup, BlockId::KeypadAddress, parent)
{
    QGridLayout* grid = AddPageGrid(Body());
    QStringList items;
    // Items read "Teclado 1" up to "Teclado kKeypadAddressCount", so item index 0 stands for
    // keypad 1.
    for (int keypad = 1; keypad <= kKeypadAddressCount; ++keypad) items << tr("Teclado %1").arg(keypad);
    AddLabel(grid, 0, 0, tr("Configuração:"), this);
    address_ = Data(MakeChoiceCombo(QStringLiteral("CfgEndTecladoAdemco"), items, this));
    grid->addWidget(address_, 1, 0);
    grid->setColumnStretch(1, 1);
}

std::optional<std::vector<std::uint8_t>> KeypadAddressPage::Pack()
{
    // Sends the index of the selected item; converting it to block bytes is left to the packer.
    return PackKeypadAddress(ChoiceIndex(address_));
}

void KeypadAddressPage::Fill(const std::uint8_t* payload, std::size_t length)
{
    const std::optional<int> index = UnpackKeypadAddress(payload, length);
    // A payload that does not decode leaves the current selection unchanged.
    if (index) address_->setCurrentIndex(*index);
}

// ---- Tab 11: "Partição teclado" --------------------------------------------------

KeypadPartitionPage::KeypadPartitionPage(const PageSetup& setup, QWidget* parent)
    : SingleBlockPage(setup, BlockId::KeypadPartition, parent)
{
    QGridLayout* grid = AddPageGrid(Body());
    const QStringList items = ChoiceItems("ConfigChoices", kPartitionItems);
    for (std::size_t i = 0; i < kPartitionedKeypadCount; ++i) {
        const int row = static_cast<int>(i);
        // Keypad numbering starts at 2, so i = 0 builds the "Teclado 2" row and the combo
        // "CfgPartTecladoAdemco2".
        const int keypad = row + 2;
        AddLabel(grid, row, 0, tr("Teclado %1:").arg(keypad), this);
        partitions_[i] = Data(MakeChoiceCombo(QStringLiteral("CfgPartTecladoAdemco%1").arg(keypad), items, this));
        grid->addWidget(partitions_[i], row, 1);
    }
    grid->setColumnStretch(2, 1);
}

std::optional<std::vector<std::uint8_t>> KeypadPartitionPage::Pack()
{
    KeypadPartitions partitions{};
    // Each entry is the selected item's index within the shared partition choices.
    for (std::size_t i = 0; i < kPartitionedKeypadCount; ++i) partitions[i] = ChoiceIndex(partitions_[i]);
    return PackKeypadPartitions(partitions);
}

void KeypadPartitionPage::Fill(const std::uint8_t* payload, std::size_t length)
{
    const std::optional<KeypadPartitions> partitions = UnpackKeypadPartitions(payload, length);
    // The answer is applied all at once or not at all; a payload that does not decode changes no
    // combo.
    if (!partitions) return;
    for (std::size_t i = 0; i < kPartitionedKeypadCount; ++i) partitions_[i]->setCurrentIndex((*partitions)[i]);
}
