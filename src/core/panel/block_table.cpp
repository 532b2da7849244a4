/*
 * Describes the panel's configuration blocks and which payload lengths each one accepts. One fixed
 * table holds, for each block, its id, a pair of accepted lengths, an any-length flag and a marked
 * title. FindBlock looks an entry up by the id byte, AllBlocks exposes the whole table, and
 * AcceptsLength checks a payload length against an entry.
 */
#include "core/panel/block_table.h"

#include "text/core_text.h"

namespace {

// Each entry gives two accepted lengths, equal when only one length is allowed; when the flag
// after them is true, the pair is not used.
constexpr std::array<BlockEntry, 15> kBlockTable{{
    {BlockId::IpAddressesAndPorts,
     {25, 25},
     false,
     CORE_TEXT_NOOP("BlockTitles", "CONFIGURAÇÃO DOS NUMEROS IPS E PORTAS")},
    {BlockId::PollingInterval, {5, 5}, false, CORE_TEXT_NOOP("BlockTitles", "CONFIGURAÇÃO INTERVALO DE POLLING")},
    {BlockId::RfCommunication, {3, 4}, false, CORE_TEXT_NOOP("BlockTitles", "CONFIGURAÇÃO COMUNICAÇÃO RF")},
    {BlockId::WifiNetwork, {0, 0}, true, CORE_TEXT_NOOP("BlockTitles", "CONFIGURAÇÃO REDE E SENHA WIFI")},
    {BlockId::SimcardData, {5, 5}, false, CORE_TEXT_NOOP("BlockTitles", "CONFIGURAÇÃO ENVIO DADOS DO SIMCARD")},
    {BlockId::Actuators, {3, 5}, false, CORE_TEXT_NOOP("BlockTitles", "CONFIGURAÇÃO ATUADORES")},
    {BlockId::WiredSensors, {21, 31}, false, CORE_TEXT_NOOP("BlockTitles", "CONFIGURAÇÃO DOS SENSORES")},
    {BlockId::Siren, {6, 6}, false, CORE_TEXT_NOOP("BlockTitles", "CONFIGURAÇÃO SIRENE")},
    {BlockId::CommonActuator, {3, 3}, false, CORE_TEXT_NOOP("BlockTitles", "CONFIGURAÇÃO ATUADOR COMUM")},
    {BlockId::Buzzer, {2, 2}, false, CORE_TEXT_NOOP("BlockTitles", "CONFIGURAÇÃO ATUADOR BUZZER")},
    {BlockId::PanelRules, {4, 4}, false, CORE_TEXT_NOOP("BlockTitles", "CONFIGURAÇÃO REGRAS CENTRAL")},
    {BlockId::KeypadAddress, {2, 2}, false, CORE_TEXT_NOOP("BlockTitles", "CONFIGURAÇÃO ENDEREÇO TECLADO")},
    {BlockId::KeypadPartition, {9, 9}, false, CORE_TEXT_NOOP("BlockTitles", "CONFIGURAÇÃO PARTIÇÃO TECLADO")},
    {BlockId::SafeFunction, {12, 12}, false, CORE_TEXT_NOOP("BlockTitles", "CONFIGURAÇÃO FUNÇÃO COFRE")},
    {BlockId::AlarmFunction, {3, 3}, false, CORE_TEXT_NOOP("BlockTitles", "CONFIGURAÇÃO FUNÇÃO ALARME")},
}};

}  // namespace

const BlockEntry* FindBlock(std::uint8_t id)
{
    // A linear scan returning the first entry whose id byte matches; the pointer refers into the
    // static table, so it stays valid for the whole program.
    for (const BlockEntry& entry : kBlockTable) {
        if (BlockByte(entry.id) == id) return &entry;
    }
    // An unknown id gives null, so callers must check before reading the entry.
    return nullptr;
}

// A view over the static table, always 15 entries in table order.
std::span<const BlockEntry> AllBlocks() { return kBlockTable; }

bool AcceptsLength(const BlockEntry& entry, std::size_t length)
{
    // Even a block of any length carries its id.
    if (entry.anyLength) return length >= 1;
    // For example, RfCommunication with {3, 4} accepts 3 or 4 bytes and refuses 5; WifiNetwork's
    // {0, 0} is never used, because its flag takes the branch above.
    return length == entry.lengths[0] || length == entry.lengths[1];
}
