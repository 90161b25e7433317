/*
 * Gives TextAsset its one content field, `text`.
 */
#include "engine/content/text_asset.h"

#include "engine/content/fields.h"

namespace sv {

SV_ASSET(TextAsset);

void TextAsset::Describe(Fields& fields) { fields("text", text); }

}  // namespace sv
