#pragma once
// The plan of a firmware image for the tool's own builder: the model and
// firmware ID it is for, how many packets it holds, the word its start
// announces. No Qt: the pure build's tests use it too.

#include <cstdint>

#include "core/firmware/image_builder.h"

inline ImagePlan Plan(std::uint16_t packets = 3, std::uint8_t model = 56, std::uint8_t firmwareId = 0x22,
                      std::uint16_t imageWord = ImagePlan{}.imageWord)
{
    ImagePlan plan;
    plan.modelCode = model;
    plan.firmwareId = firmwareId;
    plan.packetCount = packets;
    plan.imageWord = imageWord;
    return plan;
}
