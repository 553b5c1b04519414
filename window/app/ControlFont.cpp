#include "app/ControlFont.h"

#include <cstring>
#include <string>
#include <vector>

namespace {

// Characters of every kind the interface texts are written in: the kana, the kanji of the
// window's own labels and menus, the simplified Chinese forms of a few labels, and the
// symbols. A face that draws all of these draws the program's texts; on a Western system
// the system font's face draws none of them.
constexpr wchar_t kSample[] =
    L"ぁあぃいぅうぇえぉおかがきぎくぐけげこごさざしじすずせぜそぞただちぢっつづてでとどなにぬねのはばぱひび"
    L"ぴ"
    L"ふぶぷへべぺほぼぽまみむめもゃやゅゆょよらりるれろゎわゐゑをん"
    L"ァアィイゥウェエォオカガキギクグケゲコゴサザシジスズセゼソゾタダチヂッツヅテデトドナニヌネノハバパヒビ"
    L"ピ"
    L"フブプヘベペホボポマミムメモャヤュユョヨラリルレロヮワヰヱヲンヴヵヶー"
    L"人物貼付最弱強決定以外通常装備目開保存中断情報作成日時刻確認"
    L"见纵炼铠剑收↓：";
constexpr int kSampleLength = static_cast<int>(sizeof kSample / sizeof kSample[0]) - 1;

// Japanese interface faces, best first: those of Windows, then those a Linux desktop
// offers to Wine. Only faces that the font enumerator lists are tried, so that a face the
// system lacks is not answered by whatever substitute the font mapper picks.
const char* const kPreferredFaces[] = {"Yu Gothic UI", "Meiryo UI", "MS UI Gothic", "Noto Sans CJK JP",
                                       "Source Han Sans JP"};

class CScreenDc {
 public:
  CScreenDc() : dc_(GetDC(nullptr)) {}
  ~CScreenDc() { ReleaseDC(nullptr, dc_); }
  CScreenDc(const CScreenDc&) = delete;
  CScreenDc& operator=(const CScreenDc&) = delete;
  HDC Get() const { return dc_; }

 private:
  HDC dc_;
};

// How many characters of the sample the font cannot draw.
int MissingGlyphs(HDC dc, HFONT font) {
  HGDIOBJ previous = SelectObject(dc, font);
  WORD glyphs[kSampleLength];
  int missing = kSampleLength;
  if (GetGlyphIndicesW(dc, kSample, kSampleLength, glyphs, GGI_MARK_NONEXISTING_GLYPHS) != GDI_ERROR) {
    missing = 0;
    for (WORD glyph : glyphs)
      if (glyph == 0xFFFF) ++missing;
  }
  SelectObject(dc, previous);
  return missing;
}

int CALLBACK CollectFace(const LOGFONTA* font, const TEXTMETRICA* /*metrics*/, DWORD /*type*/, LPARAM faces) {
  auto* names = reinterpret_cast<std::vector<std::string>*>(faces);
  // "@" names the same face turned for vertical writing.
  if (font->lfFaceName[0] != '@') names->push_back(font->lfFaceName);
  return 1;
}

// The faces with Japanese glyphs that the enumerator lists under this name, or under any
// name when none is given.
std::vector<std::string> ListedJapaneseFaces(HDC dc, const char* name) {
  LOGFONTA query{};
  query.lfCharSet = SHIFTJIS_CHARSET;
  if (name != nullptr) std::strncpy(query.lfFaceName, name, LF_FACESIZE - 1);
  std::vector<std::string> listed;
  EnumFontFamiliesExA(dc, &query, CollectFace, reinterpret_cast<LPARAM>(&listed), 0);
  return listed;
}

bool IsPreferred(const std::string& face) {
  for (const char* preferred : kPreferredFaces)
    if (face == preferred) return true;
  return false;
}

// The faces with Japanese glyphs that this system has: the preferred ones in their order,
// or the others in the order the enumerator gives them. Asking for the preferred faces one
// by one costs a few milliseconds under Wine, listing every face some forty, so the others
// are listed only when no preferred face draws every text.
std::vector<std::string> JapaneseFaces(HDC dc, bool preferred) {
  std::vector<std::string> faces;
  if (preferred) {
    for (const char* name : kPreferredFaces)
      for (const std::string& face : ListedJapaneseFaces(dc, name))
        if (face == name) {
          faces.push_back(face);
          break;
        }
    return faces;
  }
  for (const std::string& face : ListedJapaneseFaces(dc, nullptr)) {
    bool known = IsPreferred(face);
    for (const std::string& taken : faces) known = known || taken == face;
    if (!known) faces.push_back(face);
  }
  return faces;
}

}  // namespace

HFONT MakeControlFont() {
  LOGFONTA description{};
  GetObjectA(GetStockObject(SYSTEM_FONT), sizeof description, &description);
  description.lfHeight = 8;
  HFONT font = CreateFontIndirectA(&description);

  // On a Japanese system the system font's face draws every text, and that is the font.
  // Elsewhere it maps to a Latin face; then the same description on the Japanese face that
  // lacks the fewest glyphs (normally none) takes its place.
  CScreenDc screen;
  int missing = MissingGlyphs(screen.Get(), font);
  for (bool preferred : {true, false}) {
    if (missing == 0) break;
    for (const std::string& face : JapaneseFaces(screen.Get(), preferred)) {
      LOGFONTA candidate = description;
      candidate.lfCharSet = SHIFTJIS_CHARSET;
      std::strncpy(candidate.lfFaceName, face.c_str(), LF_FACESIZE - 1);
      HFONT other = CreateFontIndirectA(&candidate);
      const int otherMissing = MissingGlyphs(screen.Get(), other);
      if (otherMissing < missing) {
        DeleteObject(font);
        font = other;
        missing = otherMissing;
        if (missing == 0) break;
      } else {
        DeleteObject(other);
      }
    }
  }
  return font;
}
