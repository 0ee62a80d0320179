// Reading what a part around a question is about, clause by clause: its
// subject, then what the clause's verb does and what its words speak of.
#include "ask/parts/part_about.hpp"

#include <algorithm>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "ask/words/asker_words.hpp"
#include "ask/parts/context_part.hpp"
#include "ask/word_classes.hpp"

namespace wy {

namespace {

// Who or what a clause speaks of.
enum class Subject : uint8_t {
    None,       // no subject of its own: a fragment or a command
    Asker,      // "I", and a clause with no subject that a feeling or the asker's doing opens
    Group,      // "we", "they": in a question they are often who counts or arranges
    Other,      // another person, or a thing someone has: "my TA", "the book's answer"
    Addressee,  // "you", "your explanations"
    Question,   // "this", "it", "this one", "the question"
};

bool about_among(std::initializer_list<std::string_view> words, std::string_view w) {
    for (std::string_view x : words)
        if (x == w) return true;
    return false;
}

// Words that join two clauses; the clause after one is read on its own.
bool joiner(std::string_view w) {
    return about_among({"but", "so", "because", "cause", "cuz", "coz", "cos", "since", "though", "although", "and", "or", "if",
                  "when", "whenever", "while", "unless", "whether"},
                 w);
}

// Words that open a phrase of place, time or source before its noun.
bool preposition(std::string_view w) {
    return about_among({"in", "on", "at", "during", "after", "before", "since", "from", "for", "out", "over", "around", "by",
                  "via", "through", "off", "about", "regarding", "re", "of", "to", "into", "within", "until", "till"},
                 w);
}

// Words that only relate a noun to what it stands beside: "against my notes".
bool relating(std::string_view w) {
    return preposition(w) || about_among({"against", "along", "toward", "towards", "across", "beside", "upon", "amongst",
                                    "among", "throughout", "alongside", "despite"},
                                   w);
}

// Words that may follow "the" or "this" and still be the question itself.
bool question_noun(std::string_view w) {
    return about_among({"one", "question", "problem", "exercise", "puzzle", "task"}, w);
}

// An acceptance said of the asker ("I'm fine with ..."): what follows "with"
// is allowed in the question.
bool acceptance(std::string_view w) {
    return about_among({"fine", "ok", "okay", "happy", "good", "cool", "alright", "comfortable", "content", "interested",
                  "mind", "care", "bothered"},
                 w);
}

struct Reader {
    std::span<const PartPiece> p;
    // By piece: said of the asker in their own sense, a word of their world
    // whatever it means among some topic's questions ("a test next week").
    mutable std::vector<bool> narrated = std::vector<bool>(p.size(), false);

    bool mark(size_t b, size_t e, bool all) const {
        for (size_t i = b; i < e; ++i) narrated[i] = narrated[i] || all || cls(i) != AskerWord::None;
        return true;
    }

    AskerWord cls(size_t i) const {
        if (p[i].exchange) return AskerWord::Exchange;
        if (p[i].of_asker) return AskerWord::Life;
        AskerWord c = ask_asker_word_class(p[i].text);
        return c == AskerWord::None ? ask_asker_word_class(p[i].folded) : c;
    }
    bool grammar(size_t i) const { return p[i].kind == PieceKind::Grammar; }
    // A word of a noun phrase someone has: "my own answer", "our study group", "the
    // book's answer". A word further on ("my book lists them backwards") is not.
    bool owned(size_t i) const {
        if (p[i].owner.empty() || p[i].owner == "your") return false;
        for (size_t j = i, steps = 0; j-- > 0 && steps < 3; ++steps) {
            if (p[j + 1].mark_before || p[j].kind == PieceKind::Pronoun || p[j].kind == PieceKind::Answer) return false;
            if (p[j].possessive || p[j].text == p[i].owner) return true;
            if (p[j].kind == PieceKind::Grammar) return false;
        }
        return false;
    }
    // A word of the asker's world that a number may count or label: a time, a person,
    // where a question comes from ("3 exams", "year 11", "30 students", "2 am").
    // People and things of study are counted in questions too ("From 15 teachers, ..."):
    // they are the asker's only where the asker is who the part tells of ("I have 3 exams",
    // "my class of 30 students").
    bool asker_thing(size_t j) const {
        const AskerWord c = cls(j);
        // "3 points", "4 marks": what the question is worth on a worksheet; "3 questions left",
        // "5 problems": the questions of the exchange, whoever has them.
        if (c == AskerWord::Time || ask_word_class("worksheet_mark_words").has(p[j].text) || questions_counted(j)) return true;
        if (c != AskerWord::Life && c != AskerWord::Person) return false;
        for (size_t k = 0; k < j; ++k)
            if (head(k) == "i" || p[k].owner == "my") return true;
        return false;
    }
    // A plural of a word for the question itself ("questions", "problems"), said as words, not a value.
    bool questions_counted(size_t j) const {
        const std::string& t = p[j].text;
        return p[j].kind == PieceKind::Plain && t.size() > 1 && t.back() == 's' && t != "ones" &&
               question_noun(std::string_view(t).substr(0, t.size() - 1));
    }
    const std::string& head(size_t i) const { return p[i].head.empty() ? p[i].text : p[i].head; }
    bool discourse(size_t i) const { return cls(i) == AskerWord::Discourse && p[i].kind != PieceKind::Pronoun; }

    // The whole word a piece begins, hyphens and all: "double-check".
    std::string word_at(size_t i, size_t e) const {
        std::string w = p[i].text;
        for (size_t k = i + 1; k < e && p[k].joined; ++k) w += "-" + p[k].text;
        return w;
    }

    size_t next_content(size_t i, size_t e) const {
        size_t j = i + 1;
        while (j < e && grammar(j)) ++j;
        return j;
    }
    // A word of [b, e) that is neither grammar nor a turn of the talk.
    bool content_between(size_t b, size_t e) const {
        for (size_t j = b; j < e; ++j)
            if (!grammar(j) && !discourse(j)) return true;
        return false;
    }
    bool content_after(size_t i, size_t e) const { return content_between(i + 1, e); }

    // A word that speaks of the asker's world where it stands: a word of a
    // class, or a thing someone has; a name where `names` (after a greeting,
    // or a place after "from").
    bool covered(size_t i, size_t e, bool names = false) const {
        const PartPiece& q = p[i];
        if (q.of_asker && q.kind == PieceKind::Number) return true;  // a year, a name's number
        if (q.subject || q.name || head(i) == "i" || head(i) == "we") return true;
        // "My teacher, who is strict, says": one word that closes "who is ..." says how a person is,
        // never how the question's things are, whatever else the word may name ("strict" partitions).
        if (i >= 2 && p[i - 2].text == "who" && ask_is_linking_verb(p[i - 1].text) && (i + 1 >= e || p[i + 1].mark_before) &&
            q.kind != PieceKind::Number && q.kind != PieceKind::Operation && !q.joined)
            return true;
        // "only" restricts what follows, unless that is the asker's own ("only an hour").
        if (q.text == "only") {
            const size_t j = next_content(i, e);
            if (j < e && (owned(j) || cls(j) == AskerWord::Time || cls(j) == AskerWord::Activity)) return true;
            // "only the answer", "(the answer only)": kept to the answer, it says how the reply is
            // laid out, with no working, and nothing of the question's things.
            if (j < e && p[j].kind == PieceKind::Answer && p[j].owner.empty()) return true;
            return j >= e && i > 0 && !q.mark_before && p[i - 1].kind == PieceKind::Answer && p[i - 1].owner.empty();
        }
        // "No idea why", "I don't know why", "not sure how": a question word closing its clause
        // after the asker's knowing or feeling is what the asker does not know, and names nothing.
        if (about_among({"why", "how"}, q.text) && i > 0 && !q.mark_before && (i + 1 >= e || p[i + 1].mark_before) &&
            (cls(i - 1) == AskerWord::State || cls(i - 1) == AskerWord::Life || ask_is_asker_verb(p[i - 1].text)))
            return true;
        switch (q.kind) {
            case PieceKind::Grammar:
            case PieceKind::Negation:
            case PieceKind::Answer:
            case PieceKind::Model: return true;  // the judge let it through: it names nothing of the question here
            case PieceKind::Pronoun:
                // "a silly one", "Quick one", "Here's one", "Another one": the question itself.
                return (q.text == "one" || q.text == "ones") && i > 0 && !q.mark_before &&
                       (cls(i - 1) == AskerWord::Judgement ||
                        about_among({"quick", "another", "heres", "theres"}, p[i - 1].text));
            case PieceKind::Data: return owned(i) || cls(i) != AskerWord::None;
            case PieceKind::Operation: return false;
            case PieceKind::Number: {
                // A number counts or labels a thing of the asker's world, and is theirs, not
                // the question's: "two days", "3 exams", "30 students", "4 hours", "year 11", "2 am".
                const size_t j = next_content(i, e);
                if (j < e && !p[j].mark_before && asker_thing(j)) return true;
                // "one-handed", "two-finger": a number joined to a word of the asker's world says how they are.
                if (i + 1 < e && p[i + 1].joined && cls(i + 1) != AskerWord::None && cls(i + 1) != AskerWord::Judgement)
                    return true;
                return i > 0 && !q.mark_before && !grammar(i - 1) && asker_thing(i - 1) &&
                       cls(i - 1) != AskerWord::Judgement;
            }
            case PieceKind::Relation: {
                // "before class", "next week", "my second year": it places a thing of the asker's;
                // "asked before": the asking.
                const size_t j = next_content(i, e);
                if (j >= e) return i > 0 && !q.mark_before && (p[i - 1].asking || ask_is_asker_verb(p[i - 1].text));
                const AskerWord c = cls(j);
                // "first post", "last reply": the exchange's own turns.
                return owned(j) || c == AskerWord::Time || c == AskerWord::Life || c == AskerWord::Person ||
                       (c == AskerWord::Exchange && p[j].kind != PieceKind::Model);
            }
            case PieceKind::Topic:
            case PieceKind::Plain:
                // "a sanity check": a verb of asking names nothing; what it would take is judged on its own.
                return owned(i) || cls(i) != AskerWord::None || (names && (q.capital || q.in_capitals)) || questions_counted(i) ||
                       ask_is_request_verb(q.text) || relating(q.text);
        }
        return false;
    }

    // Every word of [b, e) covered; `narrated`: in a clause of a person's doing,
    // where the person's verbs and what they do it to are words of their own.
    // `everyday`: the clause tells who did what, where or when (the words before a
    // person's verb, or an activity with nothing done to the answer), so a word of
    // the language that is no word of the model's texts speaks of their world too
    // ("Copied from the whiteboard", "my roommate bet me a coffee"); never what a
    // convention, a want or a step done to the answer says.
    bool all_covered(size_t b, size_t e, bool names = false, bool narrated = false, bool pronouns = false,
                     bool everyday = false) const {
        bool from = false;  // "from a Udemy course", "from Lisbon": a source or a place, named
        // "A puzzle from an early bird", "Question from a retired plumber": the one a
        // question comes from, described in everyday words of no number or operation.
        bool sender = false;
        for (size_t i = b; i < e; ++i) {
            if (p[i].mark_before) from = sender = false;
            if (p[i].text == "from") {
                from = true;
                sender = i > b && question_noun(head(i - 1)) && i + 1 < e && about_among({"a", "an"}, p[i + 1].text);
            }
            // "It's for a board game I'm designing": a clause of the asker's own.
            if (i > b && head(i) == "i" && !p[i].mark_before) return person(i + 1, e, Subject::Asker, false);
            if (covered(i, e, names || from)) continue;
            if (sender && p[i].kind == PieceKind::Plain) continue;
            if (pronouns && p[i].kind == PieceKind::Pronoun) continue;
            if (everyday && p[i].everyday) continue;
            if (!narrated) return false;
            const PartPiece& q = p[i];
            // What they did it to, and a relation or a count the judge found bearing on
            // nothing of the question ("a different answer than the book").
            if (q.kind == PieceKind::Pronoun || q.kind == PieceKind::Answer || q.kind == PieceKind::Relation ||
                q.kind == PieceKind::Number)
                continue;
            const std::string w = q.joined ? std::string() : word_at(i, e);
            if (!w.empty() && (ask_is_asker_verb(w) || ask_is_want_verb(w) || ask_is_saying_verb(w))) {
                while (i + 1 < e && p[i + 1].joined) ++i;
                continue;
            }
            if (q.kind == PieceKind::Plain && (ask_is_asker_verb(q.text) || ask_is_saying_verb(q.text))) continue;
            // "I've tried it 5 times": how often they did it.
            if (q.kind == PieceKind::Plain && q.text == "times" && i > b && p[i - 1].kind == PieceKind::Number) continue;
            return false;
        }
        return true;
    }

    // The subject at i and where what it does begins.
    std::pair<Subject, size_t> subject_at(size_t i, size_t e) const {
        const PartPiece& q = p[i];
        const std::string& h = head(i);
        if (h == "i") return {Subject::Asker, i + 1};
        if (h == "we" || h == "they") return {Subject::Group, i + 1};
        if (h == "you" || h == "u" || h == "ya" || h == "yall") return {Subject::Addressee, i + 1};
        if (q.text == "your" && i + 1 < e && !grammar(i + 1)) {
            size_t k = i + 1;
            while (k < e && !grammar(k) && !p[k].mark_before && !ask_is_linking_verb(p[k].text)) ++k;
            return {Subject::Addressee, k};
        }
        if (about_among({"he", "she", "someone", "somebody", "everyone", "everybody", "anyone", "anybody", "nobody"}, h))
            return {Subject::Other, i + 1};
        // "My TA says ...", "Our lecturer got this": the person's doing follows.
        if (about_among({"my", "our", "his", "her", "their"}, q.text) && i + 1 < e && !grammar(i + 1))
            return {Subject::Other, i + 1};
        // "The book's answer ...", "My friend's result ...".
        // A number owns nothing: "(the) two's complement" is a thing of the question's, not a person's.
        const auto number = [&](size_t k) {
            const std::string& w = head(k);
            return ask_word_class("number_words").has(w) ||
                   (!w.empty() && std::all_of(w.begin(), w.end(), [](char c) { return c >= '0' && c <= '9'; }));
        };
        if (q.possessive && q.kind != PieceKind::Grammar && !number(i)) return {Subject::Other, i + 1};
        if (i + 1 < e && about_among({"the", "a", "an"}, q.text) && p[i + 1].possessive && !number(i + 1))
            return {Subject::Other, i + 2};
        // "Dr. Knuth asked", "Prof. Lee's worksheet": a person named, or what they have.
        if (q.name) {
            size_t k = i;
            while (k < e && p[k].name) ++k;
            return {Subject::Other, k};
        }
        // "The worksheet says", "My notes say": a thing of the asker's world that speaks.
        if (about_among({"the", "a", "an", "this", "that"}, q.text) && i + 1 < e && !p[i + 1].mark_before &&
            cls(i + 1) == AskerWord::Life && p[i + 1].kind != PieceKind::Grammar && i + 2 < e &&
            ask_is_saying_verb(p[i + 2].text))
            return {Subject::Other, i + 2};
        // "A classmate saw this", "Parent here".
        size_t k = i;
        if (about_among({"a", "an", "the", "one", "some", "another"}, q.text) && i + 1 < e) ++k;
        if (cls(k) == AskerWord::Person && p[k].kind != PieceKind::Grammar) return {Subject::Other, k + 1};
        if (about_among({"this", "that", "it", "these", "those"}, h) ||
            (about_among({"the", "this", "that"}, q.text) && i + 1 < e && question_noun(p[i + 1].text))) {
            size_t j = i + 1;
            while (j < e && question_noun(p[j].text) && !p[j].mark_before) ++j;
            // "this list", "that graph": a thing of the question, not the question.
            if (j == i + 1 && j < e && !grammar(j) && !p[j].mark_before && h != "it") return {Subject::None, i};
            return {Subject::Question, j};
        }
        return {Subject::None, i};
    }

    // The asker, another person or a group: their doing narrates, unless a
    // want, an acceptance, a modal, a convention ("I use zero-based indexing")
    // or a verb done to what the question asks about ("I'll halve it", "I put
    // them in a circle") says something of the question. `strict`: a group
    // ("we" are often who counts in a question) or a clause without its
    // subject, whose every word must speak of the asker's world.
    bool person(size_t k, size_t e, Subject s, bool strict) const {
        for (size_t j = k; j < e; ++j) {
            const std::string& t = p[j].text;
            if (t == "only" && !covered(j, e)) return false;
            // "The book's convention is zero-based", "My indexing is one-based": what a thing
            // of theirs is, said in words of the asker's world; "My sister is a teacher" narrates.
            if (s == Subject::Other && j > k && ask_is_linking_verb(t) && !grammar(j - 1) &&
                p[j - 1].kind != PieceKind::Pronoun && cls(j - 1) != AskerWord::Person) {
                size_t c = j + 1;
                while (c < e && (discourse(c) || p[c].kind == PieceKind::Negation)) ++c;
                return !(c < e && participle(c)) && all_covered(j + 1, e, false, true);
            }
            // "I'm fine with repeats", "I don't mind flips", "only interested in twins".
            if (acceptance(t) && j + 1 < e && about_among({"with", "about", "in", "if"}, p[j + 1].text))
                return wanted(j + 2, e, s, strict);
            if ((t == "mind" || t == "care") && j + 1 < e) return wanted(j + 1, e, s, strict);
            // "We had repeats allowed", "I was allowed flips": a permission, whoever has it.
            if (about_among({"allowed", "permitted", "forbidden", "prohibited", "banned", "disallowed"}, t) &&
                (content_after(j, e) || content_between(k, j)))
                return false;
            if (ask_is_modal_word(t) && (p[j].kind == PieceKind::Grammar || p[j].kind == PieceKind::Plain)) {
                // "We can reuse colours.": a condition; "I can't figure it out": the asker's own,
                // and so what another person can do of the asker's doing ("my dad claims he can
                // do it in his head").
                size_t v = j + 1;
                while (v < e && (p[v].kind == PieceKind::Negation || discourse(v))) ++v;
                const bool ability = s == Subject::Other && v < e && !p[v].joined && ask_is_asker_verb(word_at(v, e)) &&
                                     !ask_is_convention_verb(word_at(v, e));
                if (s != Subject::Asker && !ability && content_after(j, e)) return false;
                continue;
            }
            // "I was told to reverse it", "My TA asked us to halve it": an instruction, reported.
            if ((ask_is_saying_verb(t) || ask_is_want_verb(t) || t == "asked" || t == "asks") && !p[j].joined) {
                size_t x = j + 1;
                if (x < e && about_among({"me", "us", "you", "him", "her", "them"}, p[x].text)) ++x;
                if (x + 1 < e && p[x].text == "to" && !grammar(x + 1) && !ask_is_asker_verb(word_at(x + 1, e)) &&
                    !ask_is_request_verb(p[x + 1].text))
                    return fragment(x + 1, e, false);
            }
            // "My TA says it is easy", "I think repeats are allowed": a clause of its own
            // ("bet me a pizza on this one" is none).
            if (ask_is_saying_verb(t) && says_clause(j + 1, e))
                return (!strict || all_covered(k, j, false, true, false, true)) && nested(j + 1, e);
            // "bet me a coffee that I couldn't answer this", "told us in class that ...": to
            // whom and what for, in the asker's words, then the clause after "that".
            if (ask_is_saying_verb(t) && !p[j].joined) {
                size_t that = j + 1;
                while (that < e && that < j + 6 && p[that].text != "that" && !p[that].mark_before) ++that;
                if (that < e && that > j + 1 && p[that].text == "that" && !p[that].mark_before &&
                    all_covered(j + 1, that, false, true, true, true) && says_clause(that, e))
                    return (!strict || all_covered(k, j, false, true, false, true)) && nested(that, e);
                // What is said in words that make no clause ("My TA says hi", "bet me a pizza
                // on this one") is said in words of the asker's world, or it says something
                // of the question ("My teacher said letters count").
                if (content_after(j, e))
                    return (!strict || all_covered(k, j, false, true, false, true)) &&
                           all_covered(j + 1, e, false, true, true, true);
            }
            // "like" wants only as "I'd like", "would like": "I feel like I'm missing something" compares.
            const bool liking = t != "like" || (j > k && about_among({"would", "id", "wed", "youd", "i", "we", "do"}, p[j - 1].text)) ||
                                (j == k && s == Subject::Asker);
            if (ask_is_want_verb(t) && liking)
                return (!strict || all_covered(k, j, false, true, false, true)) && wanted(j + 1, e, s, strict);
            // "I use zero-based indexing", "We treat flips as the same": how the question is taken.
            if (ask_is_convention_verb(word_at(j, e)) && !p[j].joined)
                return (!strict || all_covered(k, j, false, true, false, true)) && all_covered(j + 1, e, false, true);
            // "I'll halve it", "I worked it by hand": what is done to the answer or to the
            // question's things is said in words of the asker's world, or it is a step.
            // Without a subject of its own, what is done to the answer is a step unless a
            // known verb of the asker's does it; done to the question's things ("I put them
            // in a circle"), how it is done is said in words of the asker's world.
            const bool object = (p[j].kind == PieceKind::Pronoun && p[j].text != "one") ||
                                (p[j].kind == PieceKind::Answer && !owned(j)) ||
                                (t == "that" && j > k && !grammar(j - 1));
            if (object && j > k && !p[j].mark_before) {
                if (strict && unknown_verb(j - 1)) return false;
                return (!strict || all_covered(k, j, false, true, false, true)) && all_covered(j + 1, e, false, true);
            }
        }
        return !strict || all_covered(k, e, false, true, false, true);
    }

    // Words after a verb of saying that make a clause: a subject of their own, or a verb that links or a modal.
    bool says_clause(size_t j, size_t e) const {
        if (j < e && (p[j].text == "that" || p[j].text == "like")) ++j;
        if (j < e && p[j].text == "if") return true;
        if (j < e && subject_at(j, e).first != Subject::None) return true;
        // "repeated letters count as distinct": a convention, stated, is a clause too.
        for (size_t x = j; x < e; ++x)
            if (ask_is_linking_verb(p[x].text) || (ask_is_modal_word(p[x].text) && grammar(x)) ||
                (x > j && ask_is_convention_verb(p[x].text) && !p[x].joined))
                return true;
        return false;
    }

    // A verb before what it is done to that is none of the asker's known verbs.
    bool unknown_verb(size_t v) const {
        size_t first = v;
        while (first > 0 && p[first].joined) --first;
        const PartPiece& q = p[first];
        if (q.kind == PieceKind::Grammar || q.kind == PieceKind::Pronoun || q.kind == PieceKind::Relation ||
            q.kind == PieceKind::Number || q.kind == PieceKind::Negation)
            return false;
        const std::string w = word_at(first, v + 1);
        if (ask_is_asker_verb(w) || ask_is_request_verb(w) || ask_is_saying_verb(w) || ask_is_want_verb(w) ||
            ask_is_asker_verb(q.text) || ask_is_request_verb(q.text))
            return false;
        return cls(first) == AskerWord::None || q.kind == PieceKind::Operation;
    }

    // After a verb of wanting or accepting: what is wanted, and how.
    bool wanted(size_t j, size_t e, Subject s, bool strict) const {
        if (j >= e) return true;
        // "I want to check my work": the asker's own doing.
        if (p[j].text == "to" && j + 1 < e) {
            const std::string v = word_at(j + 1, e);
            if (!grammar(j + 1) && !ask_is_asker_verb(v) && !ask_is_request_verb(v) && !ask_is_saying_verb(v))
                return false;
            size_t after = j + 2;
            while (after < e && p[after].joined) ++after;
            return person(after, e, s, strict);
        }
        // "I need it before class", "Need it for tomorrow": only when or what for;
        // "I'd like it in Roman numerals", "I'm fine with repeats": how the question is.
        bool purpose = false;  // "for a presentation", "by Friday": what for, or when
        for (size_t x = j; x < e; ++x) {
            const PartPiece& q = p[x];
            if (q.mark_before) purpose = false;
            if (about_among({"for", "by", "before", "until", "till"}, q.text) && x + 1 < e &&
                about_among({"a", "an", "the", "my", "our", "this", "next"}, p[x + 1].text))
                purpose = true;
            if (q.kind == PieceKind::Pronoun || q.kind == PieceKind::Answer) continue;
            if (covered(x, e, purpose) || ask_is_manner_word(q.text)) continue;
            if (purpose && q.kind == PieceKind::Plain && !participle(x)) continue;
            return false;
        }
        return true;
    }

    bool nested(size_t j, size_t e) const {
        if (j < e && (p[j].text == "that" || p[j].text == "like") && j + 1 < e) ++j;
        if (j >= e) return true;
        return clause(j, e, Subject::None, false);
    }

    // "You've been a great help", "You're an absolute star", "you saved me":
    // said of the one answering. "You can ...", "You're allowed to ..." set a condition.
    // "You've been a great help", "Your answers are always spot on": what the one
    // answering is. "You've saved me hours": what they did. "You can ...",
    // "You're allowed to ...", "You need to ..." set a condition or a step.
    bool addressee(size_t k, size_t e, const std::string& said) const {
        if (said == "youll" || said == "youd") return !content_after(k - 1, e);
        size_t j = k;
        while (j < e && (discourse(j) || p[j].text == "always" || p[j].text == "never")) ++j;
        bool linked = said == "youre";
        bool had = said == "youve";
        for (; j < e && (ask_is_linking_verb(p[j].text) || p[j].text == "have" || p[j].text == "has" || discourse(j)); ++j) {
            if (p[j].text == "have" || p[j].text == "has") had = true;
            else if (!discourse(j)) linked = true;
        }
        if (j < e && (ask_is_modal_word(p[j].text) || ask_is_want_verb(p[j].text) || p[j].text == "got"))
            return !content_after(j, e);
        // A description of the one answering, unless something is done to them ("You are given ...").
        if (linked) return j >= e || !participle(j);
        // What they have done: told of them as of anyone.
        if (had) return person(j, e, Subject::Other, false);
        for (size_t x = j; x < e && x < j + 3; ++x)
            if (about_among({"me", "us", "my", "our"}, p[x].text)) return all_covered(j + 1, e, false, true);
        return all_covered(j, e);
    }

    // "allowed", "given", "reversed": done to the subject, not what it is like.
    bool participle(size_t j) const {
        const std::string& t = p[j].text;
        if (cls(j) != AskerWord::None || p[j].kind == PieceKind::Grammar) return false;
        return t.ends_with("ed") || t.ends_with("en");
    }

    // "This is probably trivial", "This one took me ages", "It's for a puzzle".
    // `linked`: the subject was written with its "is" ("it's", "that's") or is
    // understood with one ("Probably obvious to you").
    bool question(size_t k, size_t e, bool linked) const {
        size_t j = k;
        while (j < e && discourse(j)) ++j;
        if (j < e && ask_is_modal_word(p[j].text) && p[j].kind == PieceKind::Grammar) {
            if (j + 1 < e && p[j + 1].text == "be") j += 2, linked = true;
            else if (content_after(j, e)) return false;
        }
        for (; j < e && (ask_is_linking_verb(p[j].text) || discourse(j)); ++j) linked = linked || !discourse(j);
        if (j < e && linked && participle(j)) return false;
        // "That's all", "That's it for now": the asking ends here.
        if (linked && j < e && about_among({"all", "it", "everything"}, p[j].text) && !p[j].mark_before &&
            manner(j + 1, e))
            return true;
        if (j < e && ask_is_modal_word(p[j].text) && content_after(j, e)) return false;
        // "This stumped my whole class", "It came up on a quiz": what happened to the question, told.
        if (!linked && j < e && past_tense(j) && !ask_is_convention_verb(word_at(j, e)))
            return person(j + 1, e, Subject::Other, false);
        return all_covered(j, e, false, true);
    }

    bool past_tense(size_t j) const {
        const PartPiece& q = p[j];
        if (q.kind == PieceKind::Grammar || q.joined) return false;
        return (q.text.ends_with("ed") && cls(j) == AskerWord::None) ||
               about_among({"came", "took", "went", "got", "made", "gave", "drove", "broke", "caught", "threw", "brought",
                      "became", "began", "fell", "felt", "found", "lost", "met", "ran", "saw", "sent", "stood",
                      "stuck", "taught", "told", "won", "had", "did", "appeared", "showed", "popped", "cropped"},
                     q.text);
    }

    // A command: only a manner of answering may follow ("Explain it simply", "Take your time").
    bool manner(size_t j, size_t e) const {
        for (size_t x = j; x < e; ++x) {
            const PartPiece& q = p[x];
            if (q.kind == PieceKind::Pronoun || q.kind == PieceKind::Answer || q.kind == PieceKind::Grammar) continue;
            if (ask_is_manner_word(q.text) || (q.text == "only" && covered(x, e))) continue;
            const AskerWord c = cls(x);
            if (c == AskerWord::Exchange || c == AskerWord::Time || c == AskerWord::Judgement ||
                c == AskerWord::Discourse)
                continue;
            return false;
        }
        return true;
    }

    // "English is not my first language": what a thing of the asker's is.
    bool asker_predicate(size_t i, size_t e) const {
        for (size_t j = i; j < e; ++j) {
            if (!ask_is_linking_verb(p[j].text)) continue;
            const size_t c = next_content(j, e);
            return c < e && (owned(c) || (p[c].kind == PieceKind::Negation && next_content(c, e) < e &&
                                          owned(next_content(c, e)))) &&
                   all_covered(j + 1, e);
        }
        return false;
    }

    // A part with no subject: what its first word is says who it is about.
    bool fragment(size_t i, size_t e, bool after_exchange) const {
        const PartPiece& q = p[i];
        const AskerWord c = cls(i);
        // "Can't sleep", "Couldn't figure it out": an ability denied, its subject left out, is the
        // asker's as "I can't sleep" is, where all that follows is the asker's own doing in their
        // words; a value, a relation or a word of the model's ("Can't use 0", "Can't repeat
        // colours") makes it a condition on the question.
        if (about_among({"cant", "cannot", "couldnt"}, q.text) && i + 1 < e && !p[i + 1].mark_before &&
            ask_is_asker_verb(word_at(i + 1, e)) && !ask_is_request_verb(p[i + 1].text)) {
            bool own_words = true;  // the verb itself is the asker's, whatever else the word may be
            for (size_t j = i + 2; j < e && own_words; ++j)
                own_words = p[j].kind == PieceKind::Grammar || p[j].kind == PieceKind::Pronoun ||
                            (p[j].kind == PieceKind::Plain && !p[j].subject && !p[j].name);
            if (own_words && person(i + 1, e, Subject::Asker, true)) return true;
        }
        // "No rush", "Not my strongest subject"; "No repeats" stays.
        if (q.kind == PieceKind::Negation) return all_covered(i + 1, e);
        // "Hope that's clear", "Hopefully this is the right place".
        if (about_among({"hope", "hopefully", "glad", "wish"}, q.text)) return nested(i + 1, e);
        // "Thanks, legend", "Sorry for the late reply", "Greetings from Lisbon".
        // What thanks or an apology is for is the exchange's: "Pardon the interruption".
        if (c == AskerWord::Exchange) return all_covered(i + 1, e, true, false, true) || person(i + 1, e, Subject::Asker, false);
        // "Massive thanks to whoever built this", "A big thank you": thanks, however much.
        for (size_t j = i + 1; j < e && j < i + 3 && !p[j].mark_before; ++j)
            if (cls(j) == AskerWord::Exchange && (p[j].text == "thanks" || p[j].text == "thank" ||
                                                 p[j].text == "apologies" || p[j].text == "respect"))
                return all_covered(j + 1, e, true, false, true) || person(j + 1, e, Subject::Asker, false);
        // "Catch you later", "See you soon": said to the one answering, parting or wishing.
        if (q.kind == PieceKind::Plain && i + 1 < e && head(i + 1) == "you" && !p[i + 1].mark_before &&
            !ask_is_convention_verb(q.text) && !ask_is_want_verb(q.text))
            return all_covered(i + 2, e);
        // "Promise.", "I swear": a word of the talk, or what follows is a clause of its own.
        if (ask_is_saying_verb(q.text) || about_among({"promise", "swear"}, q.text)) return nested(i + 1, e);
        // "Feel free to be brief": a manner the one answering may take.
        if (q.text == "feel" && i + 1 < e && p[i + 1].text == "free") return manner(i + 2, e);
        // "Will add it to my flashcards", "Need it for tomorrow": the asker's doing.
        if (q.intent || ask_is_want_verb(q.text)) return person(i, e, Subject::Asker, true);
        // "Feeling a bit lost", "Asking for a friend", "Typed on my phone", "Been staring at this".
        if (c == AskerWord::State || c == AskerWord::Activity) return person(i, e, Subject::Asker, true);
        if (q.kind == PieceKind::Grammar && !about_among({"the", "a", "an", "this", "that"}, q.text)) {
            const size_t j = next_content(i, e);
            if (j < e && (cls(j) == AskerWord::State || cls(j) == AskerWord::Activity || ask_is_asker_verb(p[j].text)))
                return person(i, e, Subject::Asker, true);
        }
        // "Something I've wondered about", "A puzzle my tutor set", "One I saw in class": the
        // question named as a thing, then a clause of its own that tells of it.
        {
            size_t j = i;
            while (j < e && (about_among({"something", "a", "an", "another", "one"}, p[j].text) || question_noun(p[j].text)) &&
                   !p[j].mark_before)
                ++j;
            if (j > i && j < e && !p[j].mark_before) {
                const Subject s = subject_at(j, e).first;
                if (s == Subject::Asker || s == Subject::Other) return clause(j, e, Subject::None, false);
            }
        }
        // "Probably obvious to you", "Short answer is fine", "Quick one".
        if (c == AskerWord::Judgement || q.text == "quick") return question(i, e, true);
        // "Running out of time here", "Got this from a friend": the asker's doing, its subject left out.
        if (!q.joined && ask_is_asker_verb(word_at(i, e)) && !ask_is_convention_verb(word_at(i, e)) &&
            !ask_is_request_verb(q.text) && !ask_is_manner_verb(q.text))
            return person(i, e, Subject::Asker, true);
        if (ask_is_manner_verb(q.text)) return manner(i + 1, e);
        // "showing your working", "with full working", "explaining each step": how the answer
        // is to be laid out, asked as a manner verb's "-ing" or as what the answer comes "with".
        if (!q.joined && q.text.size() > 5 && q.text.ends_with("ing")) {
            const std::string_view stem = std::string_view(q.text).substr(0, q.text.size() - 3);
            if ((ask_is_manner_verb(stem) || ask_is_manner_verb(std::string(stem) + "e")) && content_after(i, e))
                return manner(i + 1, e);
        }
        if (q.text == "with" && content_after(i, e) && manner(i + 1, e)) return true;
        // ", find the message", "Compute it exactly": the question's own request.
        if (ask_is_request_verb(q.text) && content_after(i, e)) return false;
        // "(from an old exam)", "(in my homework)", "(during class)"; a source from which
        // it comes may be named ("From the 2019 AMC 10:").
        if (preposition(q.text)) return all_covered(i + 1, e, q.text == "from");
        if (asker_predicate(i, e)) return true;
        return all_covered(i, e, after_exchange);
    }

    // One clause [b, e): its subject (or the one it carries on from), then its doing.
    bool clause(size_t b, size_t e, Subject inherited, bool after_exchange) const {
        size_t i = b;
        while (i < e && discourse(i)) ++i;
        if (i >= e) return true;
        auto [s, k] = subject_at(i, e);
        // "In graph theory class we met this.": a setting, then who did what.
        if (s == Subject::None && preposition(p[i].text))
            for (size_t j = i + 1; j < e; ++j) {
                auto [s2, k2] = subject_at(j, e);
                if (s2 == Subject::None || s2 == Subject::Question) continue;
                if (all_covered(i + 1, j)) s = s2, k = k2, i = j;
                break;
            }
        if (s == Subject::None && inherited != Subject::None) s = inherited, k = i;
        const bool own = k > i || s == Subject::Question;  // a subject of its own, not one carried on
        switch (s) {
            case Subject::Asker:
            case Subject::Other: return person(k, e, s, false) && mark(i, e, own);
            // "we were cleaning the attic", "we had this last year": told, not set as a condition.
            case Subject::Group:
                return person(k, e, s, !(k < e && (about_among({"were", "was", "had", "did"}, p[k].text) || past_tense(k)))) &&
                       mark(i, e, false);
            case Subject::Addressee: return addressee(k, e, p[i].text) && mark(i, e, false);
            case Subject::Question:
                return question(k, e, about_among({"its", "thats", "theres", "heres", "whats"}, p[i].text)) && mark(i, e, false);
            case Subject::None: break;
        }
        if (!fragment(i, e, after_exchange)) return false;
        // "Written at the library": the asker's doing, its subject left out, where
        // it was done tells of the asker; "Read as unsigned", "Written in hex"
        // say how the answer is read or written.
        const AskerWord c = cls(i);
        const bool where = i + 1 < e && about_among({"at", "from", "on", "during", "while", "near", "after", "before"}, p[i + 1].text);
        return c == AskerWord::Exchange || ((c == AskerWord::Activity || c == AskerWord::State) && where) ? mark(i, e, false) : true;
    }

    // The subject a clause is read with, for the clause after "and" or "but".
    Subject subject_of(size_t b, size_t e) const {
        size_t i = b;
        while (i < e && discourse(i)) ++i;
        if (i >= e) return Subject::None;
        const Subject s = subject_at(i, e).first;
        if (s != Subject::None) return s;
        const AskerWord c = cls(i);
        return c == AskerWord::State || c == AskerWord::Activity || p[i].intent ? Subject::Asker : Subject::None;
    }

    // Thanks, a greeting or praise, and nothing else: "Much appreciated", "Many thanks".
    bool exchange_clause(size_t b, size_t e) const {
        bool exchange = false;
        for (size_t i = b; i < e; ++i) {
            if (cls(i) == AskerWord::Exchange) exchange = true;
            else if (!grammar(i) && !discourse(i)) return false;
        }
        return exchange;
    }

    bool about() const {
        Subject last = Subject::None;
        bool last_exchange = false;
        size_t b = 0;
        std::string_view joined;
        for (size_t i = 0; i <= p.size(); ++i) {
            const bool end = i == p.size();
            const bool join = !end && joiner(p[i].text) && !p[i].joined;
            if (!end && !join && !(i > b && p[i].mark_before)) continue;
            if (i > b) {
                const Subject inherited = joined == "and" || joined == "but" || joined == "or" ? last : Subject::None;
                // A name alone after thanks or a greeting signs it: "Thanks, Sam".
                bool names = last_exchange;
                for (size_t k = b; k < i && names; ++k) names = grammar(k) || p[k].capital;
                if (!names && !clause(b, i, inherited, last_exchange)) return false;
                const Subject s = subject_of(b, i);
                last = s == Subject::None ? inherited : s;
                last_exchange = names || exchange_clause(b, i);
            }
            if (end) break;
            joined = join ? std::string_view(p[i].text) : std::string_view();
            b = join ? i + 1 : i;
        }
        return true;
    }
};

}  // namespace

bool ask_part_about_asker(std::span<const PartPiece> pieces, std::vector<bool>* narrated) {
    Reader reader{pieces};
    if (!reader.about()) return false;
    if (narrated) *narrated = std::move(reader.narrated);
    return true;
}

}  // namespace wy
