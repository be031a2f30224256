/*
 * Gives names to plain int sound ids, in three groups: Se, Jingle and Bgm. The groups share one
 * number space and no id stands in two of them, so a number alone settles which sound it is. The
 * gaps between the numbers have no name here. Because the constants are ints and not enumerations,
 * the compiler accepts one from any group wherever an int is taken, so picking the right group is
 * up to the caller.
 */
#pragma once

// The sound ids, by what they sound like: `PlaySe(Se::Cancel)`, `PlayJingle(Jingle::RankUp)`, `PlayBgm(Bgm::Parade)`.
// They index the sound package, as the constants of R::Sound do. SoundDefine names them by what they are used for.
namespace merrow {

// The values are positions in the package, not an order of their own: renumbering one to close a
// gap, such as that between 13 and 19, would select another sound.
struct Se {
  static constexpr int Sparkle2 = 10;
  static constexpr int Sparkle = 11;
  static constexpr int Cancel = 12;
  static constexpr int Click = 13;
  static constexpr int Total = 19;
  static constexpr int PanelLow = 20;
  static constexpr int Buzzer = 21;
  static constexpr int Chord = 23;
  static constexpr int Research = 24;
  static constexpr int SparkleShort = 25;
  static constexpr int LevelUp = 26;
  static constexpr int LevelUp1 = 27;
  static constexpr int MoneyOut = 28;
  static constexpr int Open1 = 29;
  static constexpr int Refuse = 30;
  static constexpr int Place = 31;
  static constexpr int Remove = 32;
  static constexpr int Crowd = 33;
  static constexpr int Attack = 41;
  static constexpr int Battle = 43;
  static constexpr int Explosion = 44;
  static constexpr int Coin = 46;
  static constexpr int Critical = 47;
  static constexpr int Idea = 51;
  static constexpr int Door = 52;
  static constexpr int DrumRoll = 53;
  static constexpr int TaDa = 55;
  static constexpr int LevelUp2 = 59;
  static constexpr int SatisfactionUp = 64;
  static constexpr int MedalGame = 65;
  static constexpr int Night = 66;
  static constexpr int MoneyIn = 67;
  static constexpr int Pop = 69;
  static constexpr int CashRegister = 72;
  static constexpr int Slash = 74;
  static constexpr int Stamp = 76;
  static constexpr int TreasureChest = 78;
  static constexpr int Win = 79;
  static constexpr int Open2 = 86;
  static constexpr int PanelHigh = 87;
  static constexpr int Close = 88;
};

// These ids lie among those of Se, as 14 to 16 do between Click and Total, so a range test can't
// tell the two groups apart.
struct Jingle {
  static constexpr int Happy = 5;
  static constexpr int RankUp = 6;
  static constexpr int Sad = 7;
  static constexpr int ParkOpen = 8;
  static constexpr int ParkClose = 9;
  static constexpr int FanfareShort = 14;
  static constexpr int Happy2 = 15;
  static constexpr int HappyShort = 16;
  static constexpr int Joy1 = 18;
  static constexpr int Fanfare1 = 34;
  static constexpr int Fanfare2 = 35;
  static constexpr int HappyA = 36;
  static constexpr int Joy2 = 37;
  static constexpr int Joy3 = 38;
  static constexpr int Samba = 80;
  static constexpr int Joy4 = 82;
  static constexpr int SambaTour = 85;
};

struct Bgm {
  // Lies below every index, since the ids start at 0 with Title. A test for "no music" must
  // therefore compare with -1 and not with 0.
  static constexpr int None = -1;
  static constexpr int Title = 0;
  static constexpr int MainA = 1;
  static constexpr int MainB = 2;
  static constexpr int ShortA = 3;
  static constexpr int ShortB = 4;
  static constexpr int Event = 81;
  static constexpr int Parade = 83;
};

}  // namespace merrow
