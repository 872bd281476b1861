// The binary data files from sources that passed their rules: CP437, every
// field left-aligned and blank-filled, the bytes behind the fields blank.
#ifndef QUIRNALDO_TOOLS_QUIRNALDO_DAT_RECORD_ENCODER_H_
#define QUIRNALDO_TOOLS_QUIRNALDO_DAT_RECORD_ENCODER_H_

#include <string>

#include "quirnaldo_dat/data_sources.h"

namespace quirnaldo::data {

std::string EncodeFruits(const FruitSource& source);
std::string EncodeList(const ListSource& source);
std::string EncodeProfiles(const ProfileSource& source);

}  // namespace quirnaldo::data

#endif  // QUIRNALDO_TOOLS_QUIRNALDO_DAT_RECORD_ENCODER_H_
