/*
 * Turns the statistics record into JSON text and back, and loads and saves that text as a file.
 * Encoding builds one object holding the players, the dice counts and, if there is one, the last
 * game. Decoding goes through the same keys with small readers that return false on the first bad
 * value, and one false refuses the whole record, so a half-read one is not returned. Loading adds
 * a status that tells a missing, an unreadable and a damaged file apart.
 */
#include "files/StatisticsFile.h"

#include "board/Colours.h"

#include <QByteArray>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>
#include <QString>

#include <cmath>
#include <set>

namespace Fileio {

namespace {

using Statistics::DiceCounts;
using Statistics::Figures;

constexpr const char* FormatName = "rovu-statistics";
// A double holds every whole number up to here exactly.
constexpr double LargestCount = 9007199254740992.0;

QString Key(const char* text) { return QString::fromLatin1(text); }

template <size_t N>
QJsonArray CountsArray(const std::array<uint64_t, N>& counts) {
  QJsonArray array;
  for (const uint64_t n : counts) array.append(static_cast<double>(n));
  return array;
}

QJsonObject FiguresObject(const Figures& f) {
  QJsonObject o;
  o[Key("games")] = static_cast<double>(f.Games);
  o[Key("places")] = CountsArray(f.Places);
  o[Key("captures_made")] = static_cast<double>(f.CapturesMade);
  o[Key("captures_suffered")] = static_cast<double>(f.CapturesSuffered);
  o[Key("faces")] = CountsArray(f.Faces);
  return o;
}

QJsonObject DiceObject(const DiceCounts& d) {
  QJsonObject o;
  o[Key("counts")] = CountsArray(d.Counts);
  QJsonArray expected;
  for (const double e : d.Expected) expected.append(e);
  o[Key("expected")] = expected;
  return o;
}

// The readers: false for anything a writer would not have written; a key
// left out reads as nothing counted.
bool ReadCountValue(const QJsonValue& v, uint64_t& to) {
  // Anything but a number becomes -1 and fails the range test, which is written so that a NaN
  // would fail as well. A fraction fails the floor test: 2.5 is refused, while 3.0 reads as 3. The
  // target is written only on success.
  const double d = v.toDouble(-1);
  if (!v.isDouble() || !(d >= 0 && d <= LargestCount) || std::floor(d) != d) return false;
  to = static_cast<uint64_t>(d);
  return true;
}

// A key left out leaves the target as it was, so callers pass in freshly made figures. A key that
// is present but null is not undefined, and is refused.
bool ReadCount(const QJsonObject& o, const char* name, uint64_t& to) {
  const QJsonValue v = o.value(Key(name));
  return v.isUndefined() || ReadCountValue(v, to);
}

// The array must have exactly N entries. A bad entry can leave the earlier ones already stored,
// which does no harm as long as the caller drops the whole object on false.
template <size_t N>
bool ReadCounts(const QJsonObject& o, const char* name, std::array<uint64_t, N>& to) {
  const QJsonValue v = o.value(Key(name));
  if (v.isUndefined()) return true;
  const QJsonArray array = v.toArray();
  if (!v.isArray() || array.size() != static_cast<qsizetype>(N)) return false;
  for (size_t i = 0; i < N; ++i) {
    if (!ReadCountValue(array[static_cast<qsizetype>(i)], to[i])) return false;
  }
  return true;
}

bool ReadFigures(const QJsonValue& v, Figures& f) {
  if (!v.isObject()) return false;
  const QJsonObject o = v.toObject();
  return ReadCount(o, "games", f.Games) && ReadCounts(o, "places", f.Places) &&
         ReadCount(o, "captures_made", f.CapturesMade) && ReadCount(o, "captures_suffered", f.CapturesSuffered) &&
         ReadCounts(o, "faces", f.Faces);
}

// Expected counts may be fractions, so they get the range test but not the whole number test.
// Other keys are ignored, which lets the last game, with its seed beside the counts, be read by
// this function too.
bool ReadDice(const QJsonValue& v, DiceCounts& d) {
  if (!v.isObject()) return false;
  const QJsonObject o = v.toObject();
  if (!ReadCounts(o, "counts", d.Counts)) return false;
  const QJsonValue expected = o.value(Key("expected"));
  if (expected.isUndefined()) return true;
  const QJsonArray array = expected.toArray();
  if (!expected.isArray() || array.size() != 6) return false;
  for (qsizetype i = 0; i < 6; ++i) {
    const double e = array[i].toDouble(-1);
    if (!array[i].isDouble() || !(e >= 0 && e <= LargestCount)) return false;
    d.Expected[static_cast<size_t>(i)] = e;
  }
  return true;
}

// A player needs a name that is not empty. A missing computer key means a person, and missing
// figures stay at their defaults.
bool ReadPlayer(const QJsonValue& v, Statistics::PlayerStats& p) {
  if (!v.isObject()) return false;
  const QJsonObject o = v.toObject();
  const QJsonValue name = o.value(Key("name"));
  const QJsonValue computer = o.value(Key("computer"));
  if (!name.isString() || name.toString().isEmpty() || !(computer.isBool() || computer.isUndefined())) return false;
  p.Id = {computer.toBool(false), name.toString().toStdString()};
  if (o.contains(Key("all")) && !ReadFigures(o.value(Key("all")), p.All)) return false;
  const QJsonValue colours = o.value(Key("colours"));
  if (!colours.isUndefined()) {
    if (!colours.isObject()) return false;
    const QJsonObject byColour = colours.toObject();
    for (size_t c = 0; c < 4; ++c) {
      // Only the four known colour names are looked up, so other keys in this object are passed
      // over.
      const QJsonValue one = byColour.value(Key(Colours::Names[c]));
      if (!one.isUndefined() && !ReadFigures(one, p.ByColour[c])) return false;
    }
  }
  const QJsonValue against = o.value(Key("against"));
  if (!against.isUndefined()) {
    if (!against.isObject()) return false;
    const QJsonObject strengths = against.toObject();
    for (auto it = strengths.begin(); it != strengths.end(); ++it) {
      // Here any key is taken as a strength, and indexing the map makes its entry before the
      // figures are read into it.
      if (!ReadFigures(it.value(), p.Against[it.key().toStdString()])) return false;
    }
  }
  return true;
}

}  // namespace

std::string EncodeStatistics(const Statistics::Record& record) {
  QJsonArray players;
  for (const Statistics::PlayerStats& p : record.Players) {
    QJsonObject player;
    player[Key("name")] = QString::fromStdString(p.Id.Name);
    player[Key("computer")] = p.Id.Computer;
    player[Key("all")] = FiguresObject(p.All);
    QJsonObject colours;
    for (size_t c = 0; c < 4; ++c) {
      // A colour with nothing counted is left out. ReadPlayer leaves such a colour at its default,
      // so it comes back the same.
      if (p.ByColour[c] != Figures{}) colours[Key(Colours::Names[c])] = FiguresObject(p.ByColour[c]);
    }
    player[Key("colours")] = colours;
    QJsonObject against;
    for (const auto& [strength, figures] : p.Against) against[QString::fromStdString(strength)] = FiguresObject(figures);
    player[Key("against")] = against;
    players.append(player);
  }
  QJsonObject root;
  root[Key("format")] = Key(FormatName);
  root[Key("version")] = StatisticsVersion;
  root[Key("players")] = players;
  root[Key("dice")] = DiceObject(record.Dice);
  if (record.LastGame) {
    QJsonObject last = DiceObject(*record.LastGame);
    last[Key("seed")] = QString::number(record.LastSeed);  // all 64 bits: a double would round them
    root[Key("last_game")] = last;
  }
  return QJsonDocument(root).toJson(QJsonDocument::Indented).toStdString();
}

std::optional<Statistics::Record> DecodeStatistics(std::string_view bytes) {
  if (bytes.size() > MaxStatisticsSize) return std::nullopt;
  QJsonParseError error{};
  const QJsonDocument document =
      QJsonDocument::fromJson(QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size())), &error);
  if (error.error != QJsonParseError::NoError || !document.isObject()) return std::nullopt;
  const QJsonObject root = document.object();
  // A missing format reads as an empty text and a missing version as -1, so neither needs a test
  // of its own.
  if (root.value(Key("format")).toString() != Key(FormatName) ||
      root.value(Key("version")).toDouble(-1) != StatisticsVersion) {
    return std::nullopt;
  }
  Statistics::Record record;
  const QJsonValue players = root.value(Key("players"));
  // With the key left out, toArray below gives an empty array and the record simply has no
  // players. A value of another type is refused.
  if (!players.isArray() && !players.isUndefined()) return std::nullopt;
  std::set<Statistics::PlayerId> seen;
  for (const QJsonValue& v : players.toArray()) {
    Statistics::PlayerStats player;
    // Two entries with the same Id refuse the whole file; they are neither merged nor is one
    // preferred.
    if (!ReadPlayer(v, player) || !seen.insert(player.Id).second) return std::nullopt;
    record.Players.push_back(std::move(player));
  }
  if (root.contains(Key("dice")) && !ReadDice(root.value(Key("dice")), record.Dice)) return std::nullopt;
  const QJsonValue last = root.value(Key("last_game"));
  if (!last.isUndefined()) {
    DiceCounts dice;
    bool ok = false;
    const QJsonValue seed = last.toObject().value(Key("seed"));
    // If last_game is not an object, the seed comes out undefined, its text is empty and the
    // conversion fails. Text that is no number, or one past 18446744073709551615, clears ok in the
    // same way. The seed is stored before the check, but a failure returns no record.
    record.LastSeed = seed.toString().toULongLong(&ok);
    if (!ReadDice(last, dice) || !seed.isString() || !ok) return std::nullopt;
    record.LastGame = dice;
  }
  return record;
}

// The contents that were read stay in the result whatever the status, so a caller still has the
// bytes of a damaged file. The record keeps its default value unless the status is Ok.
LoadedStatistics LoadStatistics(const std::string& fileName) {
  LoadedStatistics loaded;
  loaded.Contents = platform::ReadFileBounded(fileName, MaxStatisticsSize);
  switch (loaded.Contents.Status) {
    case platform::ReadStatus::Missing:
      loaded.Status = StatisticsStatus::Missing;
      return loaded;
    case platform::ReadStatus::Ok:
      break;
    default:
      loaded.Status = StatisticsStatus::Unreadable;
      return loaded;
  }
  // A read cut off at the size limit counts as damaged without being parsed, as its end is
  // missing.
  const std::optional<Statistics::Record> record =
      loaded.Contents.Truncated ? std::nullopt : DecodeStatistics(loaded.Contents.Bytes);
  loaded.Status = record ? StatisticsStatus::Ok : StatisticsStatus::Damaged;
  if (record) loaded.Record = *record;
  return loaded;
}

// The whole text is built before the file is touched, and the outcome of the write goes back to
// the caller unchanged.
platform::WriteResult SaveStatistics(const std::string& fileName, const Statistics::Record& record) {
  return platform::WriteFileAtomically(fileName, EncodeStatistics(record));
}

}  // namespace Fileio
