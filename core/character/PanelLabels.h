// The captions the character panel shows beside its editors, for the window's labels and
// for every front end that names the same values.
#pragma once

namespace panellabel {
constexpr char kMemberGroup[] = "人物";
constexpr char kEquipmentGroup[] = "装備";
constexpr char kAppearanceGroup[] = "见た目";
constexpr char kBlock[] = "↓以外";          // over the two check boxes of the unlisted block
constexpr char kBlockStrongest[] = "最強";  // the check boxes
constexpr char kBlockNormal[] = "通常";
constexpr char kWeakest[] = "最弱";  // the record buttons that fill the status rows
constexpr char kStrongest[] = "最強";
constexpr char kBodyWidth[] = "たいけい[横]";
constexpr char kBodyHeight[] = "たいけい[纵]";
// The appearance types' captions stand beside their other columns in kAppearanceTypes.
}  // namespace panellabel
