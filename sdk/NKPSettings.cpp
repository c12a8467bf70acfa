/*
 * Turns a JSON settings text into NKPSettings, or into one message saying what is wrong and where.
 * Load reads the file and hands its text to Parse, which passes the root object to ReadRoot. There
 * each section is read through a FieldReader of its own, and the chain of && stops at the first
 * failure. The readers of one parse write to the same error string, and absent fields keep the
 * defaults of NKPSettings.
 */
#include "sdk/NKPSettings.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <fstream>
#include <functional>
#include <set>
#include <sstream>

template <>
struct engine::EnumNames<NKPSettings::RewardedOutcome> {
    using O = NKPSettings::RewardedOutcome;
    static constexpr std::pair<O, std::string_view> values[] = {{O::Watched, "watched"},
                                                                {O::ClosedEarly, "closed_early"}};
};

namespace {

using Json = nlohmann::ordered_json;

// Reads the fields of one JSON object. Each getter leaves its output alone when the field is absent
// and fails, with a message naming the source and the field's full path, when it has the wrong
// kind. Finish reports the first field nobody asked for, so a misspelt field never passes silently.
class FieldReader {
public:
    // Only the path is owned. The object, the source name and the error string are held by
    // reference and must outlive the reader.
    FieldReader(const Json& object, std::string path, const std::string& source, std::string& error)
        : _object(object), _path(std::move(path)), _source(source), _error(error) {}

    bool Bool(const char* key, bool& out) {
        const Json* v = Take(key);
        if (!v) return true;
        if (!v->is_boolean()) return Fail(key, "must be true or false");
        out = v->get<bool>();
        return true;
    }

    bool Seconds(const char* key, double& out) {
        const Json* v = Take(key);
        return !v || ReadSeconds(key, *v, out);
    }

    // null and absent both mean "never".
    bool OptionalSeconds(const char* key, std::optional<double>& out) {
        const Json* v = Take(key);
        if (!v) return true;
        if (v->is_null()) {
            // An explicit null empties a value already in `out`, while an absent field leaves it
            // untouched.
            out.reset();
            return true;
        }
        double seconds = 0.0;
        if (!ReadSeconds(key, *v, seconds)) return false;
        out = seconds;
        return true;
    }

    bool NonNegativeInt(const char* key, int& out) {
        const Json* v = Take(key);
        if (!v) return true;
        // Compared as 64 bits, so that 3000000000 is refused by the range check instead of being
        // cut down to an int first. 5.0 is refused as well, since JSON numbers with a fraction
        // part are not integers here.
        if (!v->is_number_integer() || v->get<std::int64_t>() < 0 || v->get<std::int64_t>() > 100000)
            return Fail(key, "must be a whole number from 0 to 100000");
        out = v->get<int>();
        return true;
    }

    template <engine::NamedEnum E>
    bool Enum(const char* key, E& out) {
        const Json* v = Take(key);
        if (!v) return true;
        // A value that is not text and a text that matches no name both fall through to the same
        // error, which lists the accepted names, such as "watched", "closed_early".
        if (v->is_string())
            if (auto e = engine::EnumFromString<E>(v->get<std::string>())) {
                out = *e;
                return true;
            }
        std::string names;
        for (const auto& [value, name] : engine::EnumNames<E>::values)
            names += (names.empty() ? "\"" : ", \"") + std::string(name) + "\"";
        return Fail(key, "must be one of " + names);
    }

    // A nested object read by `read` with a reader of its own.
    bool Object(const char* key, const std::function<bool(FieldReader&)>& read) {
        const Json* v = Take(key);
        if (!v) return true;
        if (!v->is_object()) return Fail(key, "must be an object");
        FieldReader inner(*v, Path(key), _source, _error);
        // Finish runs only after `read` has succeeded, so an unknown field cannot overwrite the
        // message of an earlier failure.
        return read(inner) && inner.Finish();
    }

    // Every entry of a nested object, handed to `read` with the entry's path.
    bool Entries(const char* key, const std::function<bool(const std::string& name, const Json&, FieldReader&)>& read) {
        const Json* v = Take(key);
        if (!v) return true;
        if (!v->is_object()) return Fail(key, "must be an object");
        // This reader only supplies paths for error messages. It is not finished, because the
        // names in such an object are free keys and none of them can be unknown.
        FieldReader inner(*v, Path(key), _source, _error);
        for (const auto& [name, value] : v->items())
            if (!read(name, value, inner)) return false;
        return true;
    }

    // Every element of an array, each an object read by `read`.
    bool Array(const char* key, const std::function<bool(FieldReader&)>& read) {
        const Json* v = Take(key);
        if (!v) return true;
        if (!v->is_array()) return Fail(key, "must be a list");
        for (std::size_t i = 0; i < v->size(); ++i) {
            // Counted from 0: a bad time in the second network change is reported as
            // 'network.schedule[1].at'.
            const std::string element = Path(key) + "[" + std::to_string(i) + "]";
            if (!(*v)[i].is_object()) return FailAt(element, "must be an object");
            FieldReader inner((*v)[i], element, _source, _error);
            if (!read(inner) || !inner.Finish()) return false;
        }
        return true;
    }

    // Must come after all getters of this object, since a field that has not been asked for yet
    // would be reported as unknown.
    bool Finish() {
        for (const auto& [name, value] : _object.items())
            if (!_seen.count(name)) return FailAt(Path(name), "", "unknown field ");
        return true;
    }

    bool Fail(const std::string& key, const std::string& what) { return FailAt(Path(key), what); }

private:
    const Json* Take(const char* key) {
        // Noted even when the field turns out to be absent; Finish compares the object's names
        // with this set.
        _seen.insert(key);
        auto it = _object.find(key);
        return it == _object.end() ? nullptr : &*it;
    }

    bool ReadSeconds(const char* key, const Json& v, double& out) {
        // Whole numbers and fractions both pass, so 2 and 2.5 are fine, while -1 and "2" are
        // refused.
        if (!v.is_number() || v.get<double>() < 0.0) return Fail(key, "must be a number of seconds, 0 or more");
        out = v.get<double>();
        return true;
    }

    // The root reader has an empty path, so its fields are named without a leading dot.
    std::string Path(const std::string& key) const { return _path.empty() ? key : _path + "." + key; }

    // Returns false in every case, so a getter can report and fail in one return statement. A
    // source "a.json" with a bad banner height gives: a.json: field 'banners.height' must be a
    // whole number from 0 to 100000.
    bool FailAt(const std::string& path, const std::string& what, const std::string& lead = "field ") {
        _error = _source + ": " + lead + "'" + path + "'" + (what.empty() ? "" : " " + what);
        return false;
    }

    const Json& _object;
    std::string _path;
    const std::string& _source;
    std::string& _error;
    std::set<std::string, std::less<>> _seen;
};

// Reads the fields common to the three full-screen formats. `out` may be partly filled when this
// fails, which does no harm because Parse then discards the settings.
bool ReadAdvert(FieldReader& r, NKPSettings::Advert& out) {
    return r.Bool("ready", out.ready) && r.Seconds("readyAfter", out.readyAfter) &&
           r.Seconds("duration", out.duration) && r.Bool("callsBack", out.callsBack);
}

// "never" sets a flag, while a map or null is copied into a shared answer. A null therefore ends
// up as a pointer to a JSON null, not as a null pointer.
bool ReadDecisionAnswer(const std::string& name, const Json& value, FieldReader& r, NKPSettings& s) {
    NKPSettings::DecisionAnswer answer;
    if (value.is_string() && value.get<std::string>() == "never")
        answer.never = true;
    else if (value.is_object() || value.is_null())
        answer.answer = std::make_shared<const NKPAnswer>(value);
    else
        return r.Fail(name, "must be a map, null or \"never\"");
    s.decisionAnswers[name] = std::move(answer);
    return true;
}

bool ReadRoot(FieldReader& root, NKPSettings& s) {
    return root.Object("network",
                       [&](FieldReader& r) {
                           // Set by the presence of the section alone, so an empty "network"
                           // object counts as given.
                           s.networkGiven = true;
                           return r.Bool("online", s.online) && r.Array("schedule", [&](FieldReader& e) {
                               NKPSettings::NetworkChange change;
                               // Neither field is required; one left out keeps the default of
                               // NetworkChange.
                               if (!e.Seconds("at", change.at) || !e.Bool("online", change.online)) return false;
                               s.networkSchedule.push_back(change);
                               return true;
                           });
                       }) &&
           root.Object("remoteConfig",
                       [&](FieldReader& r) {
                           return r.OptionalSeconds("fetchCompletesAfter", s.fetchCompletesAfter) &&
                                  r.Entries("values", [&](const std::string& key, const Json& v, FieldReader& values) {
                                      // Remote values are held as text, so a number has to be
                                      // written in quotes: "5", not 5.
                                      if (!v.is_string()) return values.Fail(key, "must be text");
                                      s.remoteValues[key] = v.get<std::string>();
                                      return true;
                                  });
                       }) &&
           root.Object("interstitials", [&](FieldReader& r) { return ReadAdvert(r, s.interstitials); }) &&
           root.Object(
               "rewardedAds",
               [&](FieldReader& r) { return ReadAdvert(r, s.rewardedAds) && r.Enum("outcome", s.rewardedOutcome); }) &&
           root.Object("promotion", [&](FieldReader& r) { return ReadAdvert(r, s.promotion); }) &&
           root.Object("banners", [&](FieldReader& r) { return r.NonNegativeInt("height", s.bannerHeight); }) &&
           root.Bool("backPressConsumed", s.backPressConsumed) && root.Enum("consent", s.consent) &&
           root.Object("deltaDna",
                       [&](FieldReader& r) {
                           return r.Bool("ready", s.deltaDnaReady) &&
                                  r.OptionalSeconds("reportAfter", s.deltaDnaReportAfter);
                       }) &&
           root.Object("decisionPoints",
                       [&](FieldReader& r) {
                           return r.Seconds("answerAfter", s.decisionAnswerAfter) &&
                                  r.Entries("answers", [&](const std::string& name, const Json& v, FieldReader& a) {
                                      return ReadDecisionAnswer(name, v, a, s);
                                  });
                       }) &&
           root.Object("nativeCampaign",
                       [&](FieldReader& r) { return r.Bool("available", s.nativeCampaignAvailable); }) &&
           root.Object("analytics", [&](FieldReader& r) { return r.Bool("fails", s.analyticsFails); }) &&
           root.Finish();
}

}  // namespace

std::optional<NKPSettings> NKPSettings::Parse(const std::string& text, const std::string& source, std::string& error) {
    Json json;
    try {
        // Exceptions stay on so the catch below can quote the parser's message; comments in the
        // text are skipped.
        json = Json::parse(text, nullptr, true, /*ignore_comments=*/true);
    } catch (const Json::exception& e) {
        // A syntax error, and also a number too big for a double ("1e999"), which the reader reports
        // as out of range rather than as a parse error.
        error = source + ": not valid JSON (" + e.what() + ")";
        return std::nullopt;
    }
    if (!json.is_object()) {
        error = source + ": expected an object of settings at the top";
        return std::nullopt;
    }
    NKPSettings settings;
    FieldReader root(json, "", source, error);
    // Settings filled in before the failure are dropped here, so a caller never receives half-read
    // ones.
    if (!ReadRoot(root, settings)) return std::nullopt;
    // Puts the changes in time order whatever their order in the file. Stable, so changes with
    // equal times keep their file order: times 5, 2, 5 become 2, 5, 5 with the earlier-listed 5
    // still first.
    std::stable_sort(settings.networkSchedule.begin(), settings.networkSchedule.end(),
                     [](const NetworkChange& a, const NetworkChange& b) { return a.at < b.at; });
    return settings;
}

std::optional<NKPSettings> NKPSettings::Load(const std::string& path, std::string& error) {
    // Binary mode hands the bytes to the parser without line-end translation.
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = "cannot read the SDK settings file '" + path + "'";
        return std::nullopt;
    }
    std::ostringstream text;
    text << in.rdbuf();
    // The path doubles as the source name that starts each message from Parse.
    return Parse(text.str(), path, error);
}
