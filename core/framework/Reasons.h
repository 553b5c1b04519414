// Why a front end refuses what it was handed, in both of its languages: the command line says
// the English after the file's name ("in.sav holds no game data ..."), the page the Japanese
// after "読み込み失敗: NAME: ". One table for every refusal the two share, so that a file
// refused on one is refused for the same reason on the other; {0}, {1}, ... are put in by
// Worded (each language takes the ones its sentence needs).
#pragma once

#include "framework/Wording.h"

namespace reason {

// A file opened (or compared) that holds no game data to open.
inline constexpr CWording kNoMagic{"holds no game data (no \"DRAGON QUEST IX\" in any form it knows)",
                                   "このゲームのセーブデータではありません (Tovarune "
                                   "の知っているどの形式にもセーブデータが見つかりません)。"};
inline constexpr CWording kNocashUnknownKind{
    "holds no game data: a no$gba file of a kind it does not read (it reads SRAM saves, plain or compressed)",
    "このゲームのセーブデータではありません: Tovarune の読まない種類の no$gba ファイルです (読めるのは SRAM "
    "のセーブ、圧縮ありとなし)。"};
inline constexpr CWording kNocashNoMagic{
    "holds no game data: its no$gba data does not begin with \"DRAGON QUEST IX\"",
    "このゲームのセーブデータではありません: no$gba のデータが「DRAGON QUEST IX」で始まりません。"};
inline constexpr CWording kNocashStreamCut{
    "is cut short: its no$gba stream ends before its end code",
    "ファイルが途中で切れています: no$gba の圧縮データが終わりの印の前で切れています。"};
// {0} the bytes the stream gives, {1} the size its header states.
inline constexpr CWording kNocashDecodesShort{
    "is cut short: its no$gba stream ends early, after {0} bytes of the {1} its header states",
    "ファイルが途中で切れています: no$gba の圧縮データが、ヘッダーの示す {1} バイトのうち {0} "
    "バイトで終わっています。"};
// {0} the largest save file in MiB.
inline constexpr CWording kNocashTooLarge{
    "holds a no$gba stream that decodes to more than {0} MiB, more than any save",
    "no$gba の圧縮データを展開すると {0} MiB を超えます。このゲームのセーブはそこまで大きくなりません。"};
inline constexpr CWording kTooLarge{
    "is too large to be a save file (more than {0} MiB)",
    "{0} MiB より大きいファイルです。このゲームのセーブはそこまで大きくなりません。"};

// A save converted into an emulator's form: {0} the bytes of game data it holds, {1} both areas'.
inline constexpr CWording kTooShortToConvert{
    "is truncated: it holds {0} of the {1} bytes of game data; nothing written",
    "ゲームデータが {1} バイトのうち {0} バイトしかないため、別の形式にはしません "
    "(エミュレーターには両方のデータが丸ごと要ります)。"};

// A member document (export's JSON) that import cannot take. Where a value is named, {0} is its
// English name and {1} its Japanese one.
inline constexpr CWording kNoJson{"no JSON ({0})", "JSON として読めません ({1} バイト目)。"};
inline constexpr CWording kNoMemberObject{
    "no member object", "メンバーのファイルではありません (JSON のオブジェクトがありません)。"};
inline constexpr CWording kMissingKey{"no \"{0}\"",
                                      "メンバーのファイルではありません (「{0}」がありません)。"};
inline constexpr CWording kNoNumber{"{0} is no number from 0 to 4294967295",
                                    "{1}が 0〜4294967295 の数ではありません。"};
inline constexpr CWording kNoText{"{0} is no text", "{1}が文字列ではありません。"};
inline constexpr CWording kNoObject{"{0} is no object", "{1}が JSON のオブジェクトではありません。"};
// {2} the value given.
inline constexpr CWording kUnknownValue{"unknown {0} '{2}'", "{1}の「{2}」は知らない値です。"};
// {0} the name's length in bytes.
inline constexpr CWording kNameBytesNoList{"\"name_bytes\" is no list of {0} bytes",
                                           "「name_bytes」が {0} バイトまでのリストではありません。"};
inline constexpr CWording kNameByteTooLarge{"a name byte is above 255",
                                            "「name_bytes」に 255 より大きいバイトがあります。"};
// {0} the number of status rows.
inline constexpr CWording kStatusNoList{"\"status\" is no list of {0} rows",
                                        "「status」が {0} 行のリストではありません。"};
inline constexpr CWording kLearnedNoList{"\"learned\" is no list of skill rows",
                                         "「learned」が習得スキルの行番号のリストではありません。"};
// {0} the row.
inline constexpr CWording kNoSkillRow{"no learned skill row {0}", "習得スキルの {0} 行目はありません。"};
// {0} the item's id, {1} the slot.
inline constexpr CWording kUnknownItem{"unknown item {0} for {1}", "{1} に id {0} のアイテムはありません。"};

}  // namespace reason
