/*
 * Lists the blocks that make up a panel's configuration and the window's tabs that show them, says
 * where each block is shown, and checks a block taken from a backup against a panel model before
 * anything is written. ConfigurationTabs builds its table once, as a function-local static, and
 * BlockPlace searches it, falling back to the block table's titles. CheckBlockForModel runs its
 * checks in a fixed order: empty, unknown id, a length the block table refuses, a length the model
 * fixes (through ModelLength), then the Wi-Fi texts. The first check that fails gives the message.
 * IsWritableBlock keeps the modem's sub-page blocks out of writing.
 */
#include "core/config/panel_backup.h"

#include <algorithm>

#include "core/config/modem_blocks.h"
#include "core/config/network_blocks.h"
#include "core/panel/block_table.h"
#include "core/panel/model_capabilities.h"
#include "text/core_text.h"

namespace {

// Bytes per wired sensor record. With six records the block is 1 + 6 × 5 = 31 bytes, and with four
// it is 21.
constexpr std::size_t kSensorRecordSize = 5;

// The one length a model gives a block whose length depends on the model,
// or nothing for every other block.
std::optional<std::size_t> ModelLength(std::uint8_t model, std::uint8_t id)
{
    // Block id byte plus one byte per output the model has.
    if (id == BlockByte(BlockId::Actuators)) return 1 + ActuatorOutputCount(model);
    if (id == BlockByte(BlockId::WiredSensors)) return 1 + WiredSensorRecordCount(model) * kSensorRecordSize;
    return std::nullopt;
}

// Block id, then the name's length and bytes, then the password's.
bool WifiTextsFill(const std::vector<std::uint8_t>& block)
{
    // Reading block[1] needs at least two bytes.
    if (block.size() < 2) return false;
    const std::size_t name = block[1];
    // The size check makes block[2 + name] a valid index. For example, [id, 3, 'a','b','c', 2,
    // 'x','y'] has name 3, the password length at index 5 is 2, and the size must be exactly 3 + 3
    // + 2 = 8.
    if (name > kMaxWifiTextLength || block.size() < 3 + name) return false;
    const std::size_t password = block[2 + name];
    return password <= kMaxWifiTextLength && block.size() == 3 + name + password;
}

}  // namespace

const std::vector<ConfigurationTab>& ConfigurationTabs()
{
    // Built on the first call and shared afterwards. The order is the notebook's tab order, and
    // subPages runs parallel to blocks, so subPages[i] names the sub-page of blocks[i].
    static const std::vector<ConfigurationTab> tabs{
        {CORE_TEXT_NOOP("ConfigTabs", "Número IP e Porta"), {BlockByte(BlockId::IpAddressesAndPorts)}},
        {CORE_TEXT_NOOP("ConfigTabs", "Intervalo de polling"), {BlockByte(BlockId::PollingInterval)}},
        {CORE_TEXT_NOOP("ConfigTabs", "Wifi"), {BlockByte(BlockId::WifiNetwork)}},
        {CORE_TEXT_NOOP("ConfigTabs", "Modem GPRS"),
         {BlockByte(BlockId::SimcardData)},
         {CORE_TEXT_NOOP("ConfigTabs", "Enviar dados do simcard")}},
        {CORE_TEXT_NOOP("ConfigTabs", "Sensores"), {BlockByte(BlockId::WiredSensors)}},
        {CORE_TEXT_NOOP("ConfigTabs", "Atuadores"),
         {BlockByte(BlockId::Actuators), BlockByte(BlockId::Siren), BlockByte(BlockId::CommonActuator),
          BlockByte(BlockId::Buzzer)},
         {CORE_TEXT_NOOP("ConfigTabs", "Saídas"), CORE_TEXT_NOOP("ConfigTabs", "Sirene"),
          CORE_TEXT_NOOP("ConfigTabs", "Comum"), CORE_TEXT_NOOP("ConfigTabs", "Buzzer")}},
        {CORE_TEXT_NOOP("ConfigTabs", "Sensores RF"),
         {BlockByte(BlockId::RfCommunication)},
         {CORE_TEXT_NOOP("ConfigTabs", "Configuração RF")}},
        {CORE_TEXT_NOOP("ConfigTabs", "Regras central"), {BlockByte(BlockId::PanelRules)}},
        {CORE_TEXT_NOOP("ConfigTabs", "Endereço teclado"), {BlockByte(BlockId::KeypadAddress)}},
        {CORE_TEXT_NOOP("ConfigTabs", "Partição teclado"), {BlockByte(BlockId::KeypadPartition)}},
        {CORE_TEXT_NOOP("ConfigTabs", "Cofre"), {BlockByte(BlockId::SafeFunction)}},
        {CORE_TEXT_NOOP("ConfigTabs", "Função alarme"), {BlockByte(BlockId::AlarmFunction)}},
    };
    return tabs;
}

std::string BlockPlace(std::uint8_t id)
{
    // The first tab that lists the id wins. A sub-page caption is added only where the tab has one
    // at that block's index.
    for (const ConfigurationTab& tab : ConfigurationTabs()) {
        for (std::size_t i = 0; i < tab.blocks.size(); ++i) {
            if (tab.blocks[i] != id) continue;
            std::string place = CoreText("ConfigTabs", tab.caption);
            if (i < tab.subPages.size()) place += " / " + CoreText("ConfigTabs", tab.subPages[i]);
            return place;
        }
    }
    // A block no tab shows gets its block-table title, and an id missing from the table gets "".
    const BlockEntry* entry = FindBlock(id);
    return entry ? CoreText("BlockTitles", entry->title) : "";
}


std::vector<std::uint8_t> ConfigurationBlockIds()
{
    std::vector<std::uint8_t> ids;
    for (const BlockEntry& entry : AllBlocks()) ids.push_back(BlockByte(entry.id));
    // Sorted so the ids come in increasing order, whatever order AllBlocks lists them in.
    std::sort(ids.begin(), ids.end());
    return ids;
}

bool IsWritableBlock(std::uint8_t id)
{
    // Writable means known to the block table and not one of the modem sub-page blocks; the raw id
    // is cast to BlockId for that lookup.
    return FindBlock(id) != nullptr &&
           std::find(kModemSubPageBlocks.begin(), kModemSubPageBlocks.end(), static_cast<BlockId>(id)) ==
               kModemSubPageBlocks.end();
}

std::optional<std::string> CheckBlockForModel(std::uint8_t model, const std::vector<std::uint8_t>& block)
{
    // Checked first, because every later check reads block[0].
    if (block.empty()) return CoreText("BackupFile", "o bloco está vazio");
    const BlockEntry* entry = FindBlock(block[0]);
    const std::string id = std::to_string(block[0]);
    if (!entry) return TextArgs(CoreText("BackupFile", "o bloco %1 não é um bloco de configuração"), {id});
    const std::string length = std::to_string(block.size());
    // The table's general length rule comes before the model's exact length, so a length no model
    // uses gets the more general message.
    if (!AcceptsLength(*entry, block.size())) {
        return TextArgs(CoreText("BackupFile", "o bloco %1 não pode ter %2 bytes"), {id, length});
    }
    // ModelLength answers only for the actuators and wired sensors. For example, a 21-byte
    // wired-sensor block for a model expecting 31 reads "tem 31 bytes, não 21".
    if (const auto expected = ModelLength(model, block[0]); expected && *expected != block.size()) {
        return TextArgs(CoreText("BackupFile", "o bloco %1 do modelo %2 tem %3 bytes, não %4"),
                        {id, std::to_string(model), std::to_string(*expected), length});
    }
    if (entry->id == BlockId::WifiNetwork && !WifiTextsFill(block)) {
        return TextArgs(CoreText("BackupFile", "os textos do bloco 6 não preenchem os seus %1 bytes"), {length});
    }
    // Nothing means every check passed.
    return std::nullopt;
}
