/*
 * Holds nine tables of id runs and turns them into flat id vectors. Each table is private here and
 * reaches callers as a CIdList, a pointer and a count that own nothing. ExpandIds walks such a
 * list run by run, with its space sized beforehand by IdCount, so positions in the vector follow
 * table order, and inserting a run shifts the ids after it.
 */
#include "bulk/BagIdLists.h"

namespace {

// Item bag, 146 ids.
const CIdRun kItemRuns[] = {
    {22000, 22039}, {22041, 22041}, {22045, 22053}, {22070, 22126}, {22141, 22144},
    {22256, 22290},
};

// Weapons, 268 ids.
const CIdRun kWeaponRuns[] = {
    {19050, 19055}, {19057, 19071}, {19150, 19168}, {20000, 20029}, {20100, 20124},
    {20200, 20216}, {20291, 20291}, {20293, 20293}, {20300, 20321}, {20400, 20419},
    {20493, 20496}, {20500, 20523}, {20600, 20621}, {20700, 20719}, {20800, 20822},
    {20900, 20918},
};

// Shields, 45 ids.
const CIdRun kShieldRuns[] = {
    {21000, 21014}, {21091, 21093}, {21095, 21095}, {21190, 21194}, {21200, 21200},
    {21280, 21282}, {21290, 21292}, {21294, 21299}, {21390, 21397},
};

// Body armour, 183 ids.
const CIdRun kClothesRuns[] = {
    {13000, 13007}, {13009, 13018}, {13020, 13028}, {13031, 13041}, {13080, 13080},
    {13095, 13103}, {13160, 13162}, {13170, 13190}, {13192, 13211}, {13290, 13292},
    {13300, 13318}, {13320, 13320}, {13324, 13329}, {13390, 13391}, {13490, 13491},
    {13500, 13511}, {13513, 13522}, {13590, 13590}, {13600, 13610}, {13612, 13627},
    {13695, 13696}, {13700, 13701}, {13790, 13791}, {13793, 13794},
};

// Leg wear, 85 ids.
const CIdRun kPantsRuns[] = {
    {16093, 16095}, {16100, 16100}, {16103, 16104}, {16191, 16191}, {16200, 16200},
    {16202, 16224}, {16228, 16237}, {16240, 16241}, {16243, 16246}, {16248, 16248},
    {16251, 16252}, {16255, 16263}, {16283, 16283}, {16286, 16291}, {16300, 16313},
    {16316, 16319}, {16390, 16390},
};

// Head gear, 132 ids.
const CIdRun kHeadRuns[] = {
    {12170, 12171}, {12180, 12189}, {12191, 12195}, {12197, 12202}, {12204, 12209},
    {12211, 12212}, {12290, 12292}, {12295, 12296}, {12400, 12426}, {12428, 12434},
    {12436, 12436}, {12480, 12480}, {12491, 12503}, {12600, 12600}, {12700, 12702},
    {12780, 12781}, {12785, 12785}, {12790, 12797}, {12800, 12815}, {12900, 12904},
    {12907, 12917},
};

// Arm gear, 78 ids.
const CIdRun kHandRuns[] = {
    {15000, 15005}, {15007, 15010}, {15013, 15043}, {15045, 15045}, {15047, 15048},
    {15091, 15097}, {15100, 15103}, {15105, 15109}, {15190, 15190}, {15200, 15200},
    {15280, 15286}, {15291, 15299},
};

// Foot wear, 101 ids.
const CIdRun kShoesRuns[] = {
    {17091, 17096}, {17100, 17120}, {17140, 17143}, {17150, 17150}, {17152, 17152},
    {17155, 17155}, {17158, 17160}, {17163, 17173}, {17176, 17179}, {17181, 17189},
    {17191, 17199}, {17300, 17300}, {17302, 17303}, {17391, 17392}, {17394, 17398},
    {17400, 17417}, {17419, 17421},
};

// Accessories, 52 ids.
const CIdRun kAccessoryRuns[] = {
    {18000, 18035}, {18038, 18040}, {18043, 18055},
};

// N is deduced from the array reference, so the run count follows the table when rows are added or
// removed.
template <size_t N>
constexpr CIdList ListOf(const CIdRun (&runs)[N]) {
  // The result points into the table, which must outlive it; the tables above have static storage,
  // so they do.
  return CIdList{runs, N};
}

}  // namespace

namespace bagids {
// A const at namespace scope has internal linkage by default; the header's extern declarations
// make these lists visible elsewhere. Their initialisers are constant expressions, so they are
// ready before any dynamic initialiser runs.
const CIdList kItem = ListOf(kItemRuns);
const CIdList kWeapon = ListOf(kWeaponRuns);
const CIdList kShield = ListOf(kShieldRuns);
const CIdList kClothes = ListOf(kClothesRuns);
const CIdList kPants = ListOf(kPantsRuns);
const CIdList kHead = ListOf(kHeadRuns);
const CIdList kHand = ListOf(kHandRuns);
const CIdList kShoes = ListOf(kShoesRuns);
const CIdList kAccessory = ListOf(kAccessoryRuns);
}  // namespace bagids

size_t IdCount(const CIdList& list) {
  size_t count = 0;
  // Both ends count, hence the + 1: kAccessoryRuns gives 36 + 3 + 13 = 52. A run needs first <=
  // last, since the subtraction is unsigned.
  for (const CIdRun& run : list) count += size_t{run.last} - run.first + 1;
  return count;
}

// Index 15 of the expanded kShield is 21091, because the first run fills 0 to 14. Overlapping runs
// would yield an id twice, as nothing here removes duplicates.
std::vector<uint16_t> ExpandIds(const CIdList& list) {
  std::vector<uint16_t> ids;
  ids.reserve(IdCount(list));
  // The counter is wider than the ids: a uint16_t would wrap to 0 after 65535 and never leave a
  // run ending there.
  for (const CIdRun& run : list)
    for (uint32_t id = run.first; id <= run.last; ++id) ids.push_back(static_cast<uint16_t>(id));
  return ids;
}
