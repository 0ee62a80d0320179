// The classes of words that speak of the asker or the exchange. Each list is a
// class of the language (persons, feelings, times, the asker's studies), not
// the words of any one sentence; a word of a class still means something when
// the model's texts use it, which is judged before any of these is consulted.
#include "ask/words/asker_words.hpp"

#include <algorithm>
#include <string>
#include <unordered_map>
#include <unordered_set>

#include "ask/word_classes.hpp"

namespace wy {

namespace {

// One row of the table below: a class and the words that fall in it. It has to stay a plain
// aggregate. The array behind each initializer_list then lives as long as the row that was
// brace-initialised with it; were the lists passed through a constructor instead, those arrays
// would end with the initialisation and the rows would point at nothing.
struct Class {
    AskerWord kind;
    std::initializer_list<std::string_view> words;
};

// Places a person sits, stays or writes in; a name before one names that place.
constexpr std::string_view kPlaces[] = {
    "cafe", "café", "coffeeshop", "library", "hostel", "hotel", "motel", "inn", "restaurant", "bar", "pub", "diner",
    "bistro", "canteen", "cafeteria", "bakery", "school", "college", "university", "academy", "institute", "campus",
    "hall", "office", "station", "airport", "park", "museum", "gallery", "theatre", "theater", "cinema", "stadium",
    "gym", "hospital", "clinic", "church", "street", "road", "avenue", "lane", "market", "mall", "shop", "store",
    "bookshop", "bookstore", "club", "lounge", "studio", "lodge", "dorm", "kitchen", "beach", "harbour", "harbor",
    "garden", "gardens", "zoo", "farm", "house", "building"};

// The order of the rows is part of their meaning. A word may stand in several, and classes() keeps
// the first it meets: "genius" is under Exchange and Person and comes out as Exchange, "okay" is
// Discourse before it is State, "club" is Person before it is Life. So a word added to a late row
// has no effect if an earlier one holds it. Exchange must stay at index 0, since classes() reads
// that row by its index before the data's words. A kind may have more than one row, as State does.
const Class kClasses[] = {
    // apologies, wishes, praise, and what they and thanks are for; the greetings,
    // thanks and sign-offs themselves are the data's (word_classes.hpp), read below
    {AskerWord::Exchange,
     {"respect", "stranger", "strangers", "internet", "promise", "swear", "dear", "welcome", "adios", "thank",
      "appreciated", "appreciate", "appreciation", "grateful", "gratitude", "thankful", "indebted", "obliged",
      "sorry", "sry", "srry", "soz", "sozz", "apols", "apologies", "apology", "apologise", "apologize",
      "apologising", "apologizing", "pardon", "excuse", "forgive", "regret", "wishes", "kind", "warm", "warmest",
      "kindest", "care", "hope", "hopefully", "luck", "fingers", "bless", "blessed", "godspeed", "congrats",
      "congratulations", "kudos", "props", "bravo", "legend", "legends", "star", "stars", "hero", "heroes", "genius",
      "champ", "lifesaver", "saviour", "savior", "angel", "gem", "rockstar", "wizard", "fan", "rock", "rocks",
      "help", "helpful", "pointers", "pointer", "tips", "tip", "advice", "suggestions", "suggestion", "feedback",
      "guidance", "insight", "insights", "thoughts", "input", "reply", "replies", "response", "responses",
      "explanation", "explanations", "working", "workings", "steps", "reasoning", "hint", "hints", "bother",
      "trouble", "inconvenience", "interruption", "intrusion", "imposition", "favour", "favor", "advance",
      "patience", "judge", "judging", "offense", "offence", "laugh", "laughing", "mock", "post", "thread", "topic", "forum", "place", "site", "app", "tool", "website", "chat", "community",
      "channel", "subreddit", "typo", "typos", "grammar", "spelling", "formatting", "wording", "worded", "phrasing",
      "phrased", "english", "punctuation", "layout", "vielen", "beaucoup", "mille", "muchas", "dzieki"}},
    // words that only turn the talk
    {AskerWord::Discourse,
     {"honestly", "basically", "anyway", "anyways", "well", "actually", "seriously", "frankly", "literally",
      "oh", "ah", "ahh", "aha", "um", "umm", "uh", "hmm", "hmmm", "ugh", "argh", "phew", "oof", "wow", "yay",
      "yikes", "sigh", "alright", "okay", "ok", "yeah", "yes", "yep", "hm", "meh", "whew", "gosh", "oops",
      "welp", "lol", "btw", "haha", "hahaha", "lmao", "imo", "imho", "fyi", "tbh", "idk", "omg", "xd", "pls",
      "plz", "please", "kindly", "though", "still", "really", "truly", "totally", "definitely", "surely",
      "probably", "maybe", "perhaps", "pretty", "quite", "rather", "kinda", "sorta", "somewhat", "super",
      "absolutely", "such", "so", "very", "too", "just", "bit", "little", "here", "there", "again", "once",
      "ever", "always", "usually", "often", "sometimes", "never", "far", "way", "else", "almost", "nearly", "heres", "theres",
      "thing", "things", "heaps", "tons", "loads", "bunch", "ps", "somewhere", "anywhere", "everywhere",
      "anyhow", "regardless", "besides", "otherwise", "overall", "generally", "personally", "apparently",
      "obviously", "clearly", "hopefully", "luckily", "unfortunately", "sadly", "fortunately", "admittedly",
      "ngl", "tbf", "rn", "eg", "ie", "viz", "weirdly", "oddly", "strangely", "funnily", "curiously",
      "interestingly", "ironically", "incidentally", "bruh", "jk", "smh", "tho", "joke", "jokes", "joking", "kidding", "banter", "pleasantries", "chitchat", "formalities",
      "completely", "totally", "entirely", "slightly", "somewhat", "mostly", "wholly", "utterly"}},
    // who someone is
    {AskerWord::Person,
     {"helper", "helpers", "assistant", "bot", "expert", "experts", "genius", "group", "groups", "class", "club", "family", "crew", "gang", "stranger", "strangers", "whoever", "anyone", "friend", "friends", "classmate", "classmates", "teacher", "teachers", "tutor", "tutors", "professor",
      "professors", "prof", "profs", "lecturer", "lecturers", "instructor", "instructors", "ta", "tas",
      "student", "students", "pupil", "pupils", "parent", "parents", "mum", "mom", "mother", "dad", "father",
      "brother", "sister", "sibling", "siblings", "cousin", "cousins", "son", "sons", "daughter", "daughters",
      "kid", "kids", "child", "children", "grandson", "granddaughter", "grandchild", "grandkids", "nephew",
      "niece", "uncle", "aunt", "grandma", "grandpa", "granny", "grandmother", "grandfather", "wife", "husband",
      "partner", "girlfriend", "boyfriend", "spouse", "roommate", "flatmate", "housemate", "neighbour",
      "neighbor", "colleague", "colleagues", "coworker", "coworkers", "boss", "manager", "team", "teammate",
      "teammates", "mate", "mates", "buddy", "pal", "beginner", "beginners", "newbie", "noob", "newcomer",
      "novice", "learner", "learners", "amateur", "hobbyist", "enthusiast", "nerd", "nerds", "geek", "geeks",
      "engineer", "programmer", "developer", "coder", "mathematician", "scientist", "physicist", "chemist",
      "doctor", "nurse", "lawyer", "accountant", "retiree", "pensioner", "homeschooler", "teen", "teenager",
      "adult", "person", "someone", "somebody", "everyone", "everybody", "anyone", "anybody", "nobody", "folks",
      "guys", "gals", "people", "lurker", "poster", "reader", "readers", "user", "users", "fellow", "fellows",
      "all", "yall", "coach", "mentor", "undergrad", "undergraduate", "postgrad", "grad", "freshman",
      "sophomore", "mr", "mrs", "ms", "mx", "dr", "sir", "madam", "mister", "me", "myself", "mine", "ours", "yourself", "self-learner", "examiner"}},
    // how the asker is or feels
    {AskerWord::State,
     {"confused", "messy", "untidy", "lost", "stuck", "tired", "exhausted", "sleepy", "nervous", "anxious", "worried", "curious",
      "embarrassed", "new", "desperate", "bored", "excited", "happy", "glad", "sad", "frustrated", "feeling",
      "unsure", "puzzled", "stumped", "baffled", "perplexed", "sure", "confident", "ready", "busy", "afraid",
      "scared", "rusty", "overwhelmed", "struggling", "terrible", "hopeless", "bad", "awful", "slow", "keen",
      "eager", "interested", "stressed", "panicking", "panicked", "dying", "dead", "fried", "crazy", "mad",
      "insane", "nuts", "hurts", "hurt", "ache", "aches", "headache", "ill", "sick", "fine", "okay", "good",
      "great", "better", "weak", "strong", "strongest", "weakest", "worst", "favourite", "favorite", "loves",
      "like", "likes", "hate", "hates", "enjoy", "enjoying", "wondering", "thinking", "guessing", "clueless",
      "blank", "silly", "dumb", "stupid", "fool", "idiot", "relieved", "proud", "annoyed", "angry", "upset",
      "hungry", "thirsty", "awake", "asleep", "distracted", "lazy", "motivated", "determined", "hopeful",
      "optimistic", "doubtful", "skeptical", "sceptical", "passionate", "obsessed", "fascinated", "intrigued",
      "amazed", "surprised", "shocked", "stunned", "bewildered", "flustered", "exasperated", "hooked", "broke",
      "bummed", "gutted", "chuffed", "thrilled", "delighted", "pleased", "grateful", "swamped", "snowed"}},
    // what a question or an answer is like
    {AskerWord::Judgement,
     {"easy", "easier", "hard", "harder", "difficult", "tricky", "trivial", "obvious", "simple", "basic",
      "weird", "strange", "confusing", "interesting", "fun", "cool", "annoying", "tough", "impossible",
      "straightforward", "elementary", "complicated", "clear", "unclear", "possible", "nice", "neat", "lovely",
      "quick", "short", "brief", "long", "beautiful", "elegant", "famous", "classic", "standard", "common",
      "old", "tiny", "small", "big", "huge", "late", "early", "right", "wrong", "correct", "incorrect", "sense",
      "makes", "make", "enough", "acceptable", "perfect", "awesome", "amazing", "brilliant", "excellent",
      "wonderful", "fantastic", "superb", "incredible", "useful", "patient", "clever", "smart", "real",
      "driving", "killing", "bugging", "bothering", "puzzling", "taking", "took", "ages", "forever", "nightmare",
      "pain", "mess", "beast", "monster", "doable", "tedious", "boring", "scary", "ugly", "painful",
      "frustrating", "humbling", "embarrassing", "rubbish", "ridiculous", "urgent", "rush", "hurry", "gentle",
      "gently", "simply", "briefly", "clearly", "slowly", "optional", "extra", "bonus", "spot", "legit", "solid",
      "nifty", "handy", "cute", "sweet", "wild", "epic", "fascinating", "challenging", "demanding", "advanced",
      "introductory", "beginner-level", "badly", "poorly", "clumsy", "clumsily", "awkward", "awkwardly", "popular", "typical", "random", "important", "serious", "relevant", "worth",
      "off-topic", "topic", "silly-looking"}},
    // when, how soon, the weather of the day
    {AskerWord::Time,
     {"today", "tonight", "tonite", "tomorrow", "yesterday", "away", "due", "overdue", "now", "later", "soon",
      "asap", "morning", "afternoon", "evening", "night", "midnight", "noon", "day", "days", "daily", "week",
      "weeks", "weekly", "weekend", "weekends", "month", "months", "year", "years", "hour", "hours", "minute",
      "minutes", "moment", "moments", "sec", "secs", "second", "seconds", "time", "chance", "while", "lunch",
      "dinner", "breakfast", "brunch", "supper", "deadline", "deadlines", "monday", "tuesday", "wednesday",
      "thursday", "friday", "saturday", "sunday", "january", "february", "march", "april", "june", "july",
      "august", "september", "october", "november", "december", "semester", "term", "summer", "winter", "spring",
      "autumn", "fall", "holiday", "holidays", "vacation", "break", "rainy", "sunny", "snowy", "cloudy", "windy",
      "stormy", "cold", "hot", "chilly", "freezing", "weather", "pressure", "convenience", "leisure", "halfway",
      "midway", "already", "yet", "recently", "lately", "earlier", "previous", "ago", "next", "last", "past",
      "first", "twice", "finals", "midterm", "suits", "suit", "whenever", "sometime", "eventually", "worries",
      "stress", "shift", "shifts", "commute", "am", "pm", "oclock", "period", "season", "decade", "century"}},
    // the asker's world: studies, work, places, things
    {AskerWord::Life,
     {"article", "articles", "magazine", "newspaper", "news", "riddle", "riddles", "brainteaser", "argument", "debate", "bet", "dispute", "discussion", "cereal", "box", "wall", "fridge", "frame", "buddies", "buddy", "study", "stream", "livestream", "broadcast", "documentary", "movie", "film", "show", "series", "episode", "novel", "story", "conversation", "homework", "presentation", "presentations", "talk", "guide", "guides", "handbook", "sheet", "sheets",
      "coding", "challenge", "challenges", "sanity", "context", "assignment", "assignments", "coursework",
      "exam", "exams", "final", "quiz", "quizzes", "worksheet", "worksheets", "tutorial", "tutorials",
      "textbook", "textbooks", "book", "books", "notes", "note", "notebook", "lecture", "lectures", "lesson",
      "lessons", "class", "classes", "course", "courses", "module", "modules", "revision", "study", "studies",
      "practice", "olympiad", "contest", "competition", "interview", "puzzle", "puzzles", "project", "projects",
      "program", "programme", "script", "spreadsheet", "report", "thesis", "essay", "dissertation", "paper",
      "papers", "flashcards", "flashcard", "hand", "head", "website", "internet", "online", "poster", "library",
      "school", "college", "university", "uni", "campus", "job", "work", "fun", "hobby", "club", "phone",
      "laptop", "computer", "calculator", "calculators", "tablet", "mobile", "cellphone", "cell", "ipad", "iphone", "android", "keyboard", "desk", "home", "office", "train", "bus", "plane", "flight",
      "bed", "couch", "sofa", "cafe", "kitchen", "room", "dorm", "math", "maths", "mathematics", "subject",
      "language", "languages", "degree", "major", "minor", "music", "law", "art", "arts", "history", "biology",
      "chemistry", "physics", "economics", "medicine", "philosophy", "literature", "psychology", "engineering",
      "nursing", "business", "accounting", "finance", "marketing", "design", "architecture", "linguistics",
      "sociology", "politics", "journalism", "theatre", "theater", "drama", "dance", "film", "humanities",
      "background", "field", "profession", "trade", "grade", "level", "video", "youtube", "podcast", "blog",
      "reddit", "discord", "stackexchange", "chatgpt", "curiosity", "interest", "reasons", "reason", "example",
      "examples", "game", "games", "chess", "board", "track", "idea", "ideas", "clue", "clues", "attempt", "attempts", "try",
      "tries", "source", "session", "seminar", "camp", "workshop", "meeting", "slide", "slides", "handout",
      "pdf", "screenshot", "photo", "picture", "coffee", "tea", "snack", "brain", "mind", "life", "memory",
      "family", "side", "teaching", "training", "cramming", "chapter", "chapters", "section", "review",
      "reviews", "unit", "units", "syllabus", "curriculum", "lab", "labs", "pset", "hw", "prep", "career",
      "hospital", "church", "gym", "pub", "party", "trip", "journey", "country", "city", "town", "world", "cat",
      "dog", "pet", "interviewing", "boss", "part", "mine", "traffic", "laundry", "housework", "errands", "groceries", "shopping", "cooking", "gossip", "drama", "chores"}},
    // the asker's doing, written without a subject
    {AskerWord::Activity,
     {"signing", "settling", "arguing", "debating", "betting", "wagering", "answering", "appeared", "appears", "comes", "came", "popped", "cropped", "showed", "start", "starting",
      "begin", "beginning", "asking", "posting", "posted", "typing", "typed", "writing", "written", "studying",
      "revising", "learning", "working", "preparing", "prepping", "practising", "practicing", "reviewing",
      "cramming", "tutoring", "helping", "teaching", "trying", "tried", "checking", "checked", "wondering",
      "wondered", "doing", "spotted", "seen", "saw", "found", "copied", "taken", "sent", "got", "given",
      "received", "heard", "reading", "read", "browsing", "scrolling", "coming", "back", "sitting", "waiting",
      "procrastinating", "thinking", "guessing", "hoping", "planning", "running", "retaking", "relearning",
      "homeschooling", "volunteering", "tinkering", "playing", "designing", "building", "making", "programming",
      "creating", "grading", "marking", "commuting", "travelling", "traveling", "relaxing", "chilling", "lying",
      "stuck", "visiting", "staying", "standing", "eating", "drinking", "sat", "stood", "hanging", "camping"}},
    // how the asker is placed to type or to follow: "one-handed", "half-asleep"
    {AskerWord::State, {"handed", "fingered", "eyed", "minded", "asleep", "awake", "distracted"}},
};

// Joins the table, the data's word classes and the places into one map from word to class, built
// on the first call and kept for the rest of the run. Each insertion uses emplace, which leaves a
// present key alone, so the order of the steps decides every clash. The word data must be ready by
// the first call, and nothing called during the build may come back here, because re-entering the
// initialiser of a local static is undefined. The keys are views, not copies: the data's strings
// must stay in place as long as the map is used.
const std::unordered_map<std::string_view, AskerWord, AskWordHash>& classes() {
    static const std::unordered_map<std::string_view, AskerWord, AskWordHash> out = [] {
        std::unordered_map<std::string_view, AskerWord, AskWordHash> m;
        // The first class a word is in: the exchange's words first, those of the data
        // with them (greetings, thanks and sign-offs of one word, in every language
        // the data holds: "Morning!" greets), then the others.
        for (std::string_view w : kClasses[0].words) m.emplace(w, kClasses[0].kind);
        // This has to run before the loop over the whole table. "morning" and "evening" are also
        // in the Time row, and if that row went in first, a greeting of the same spelling could no
        // longer become Exchange. The reverse holds too: a one-word greeting added to the data
        // takes that word away from whatever later row lists it.
        for (std::string_view name : {"greetings", "thanks", "sign_offs"})
            for (const std::string& w : ask_word_class(name).words) m.emplace(w, AskerWord::Exchange);
        // The pass starts again at the Exchange row, whose words are all present by now, so for
        // them it changes nothing. For the other rows it settles words listed twice: "stuck" goes
        // in as State, and the later Activity entry is then ignored.
        for (const Class& c : kClasses)
            for (std::string_view w : c.words) m.emplace(w, c.kind);
        // Places come after the table, so they only fill gaps: "harbour" is in no row and becomes
        // Life here, while "club" keeps Person. Being a place is therefore not the same as being
        // Life, and ask_is_place_word() asks the list itself and not this map.
        for (std::string_view w : kPlaces) m.emplace(w, AskerWord::Life);  // where the asker is
        // How a question was passed on or come across ("Forwarded from my teacher").
        for (const std::string& w : ask_word_class("passing_on_verbs").words) m.emplace(w, AskerWord::Activity);
        // The passing-on verbs went in last and so have the weakest claim: one that a row or the
        // data's greetings already hold keeps that earlier class, and only a new one becomes
        // Activity.
        return m;
    }();
    // Every caller gets the same map, and nothing changes it once it is built. References to it,
    // and the views kept by ask_asker_words(), therefore stay good between calls.
    return out;
}

}  // namespace

// Gives the one class of a word, trying the map first and the ending of the word second. The order
// matters for words that fit both: "grateful" is Exchange, "hopeful" is State and "nervous" is
// State because they are listed, though their endings alone would make them Judgement. A word that
// fits neither is None. The word is taken as it stands, without trimming or folding of case, so
// the caller has to do that beforehand.
AskerWord ask_asker_word_class(std::string_view word) {
    const auto& m = classes();
    // The match is exact, byte for byte, and the lists in this file are in lower case: "happy" is
    // State, but "Happy" is not found under that entry. Inflected forms are not derived either;
    // each needs an entry of its own.
    auto it = m.find(word);
    // A listed word ends here, so the guess from spelling below can never overrule a list.
    if (it != m.end()) return it->second;
    // An adjective formed with "-ful" or "-ous" says what its noun is like ("a colourful
    // poster", "a powerful question", "a mysterious one"): whatever its stem means in
    // the model, it is another word. A container's "-ful" is an amount ("a handful"),
    // and some "-ous" words count, order or join ("numerous", "previous", "contiguous").
    constexpr size_t kShortestStem = 3;
    // Words with the right ending that must not count as a description. Only adjectives need to be
    // here, because an adverb is cut back to its adjective before the list is searched:
    // "simultaneously" is looked for as "simultaneous". The list also catches adverbs of words
    // that the map knows in their plain form. "previous" is found above as Time, but "previously"
    // is in no row here, and it is this entry that keeps it from being a Judgement.
    static constexpr std::string_view kNoDescription[] = {
        "handful",   "mouthful",   "spoonful",   "cupful",     "armful",      "bucketful",    "fistful",
        "plateful",  "pocketful",  "bagful",     "boxful",     "roomful",     "tableful",     "basketful",
        "capful",    "glassful",   "jarful",     "potful",     "numerous",    "various",      "previous",
        "continuous", "contiguous", "simultaneous", "homogeneous", "heterogeneous", "analogous", "synonymous",
        "anonymous", "ambiguous",  "erroneous",  "extraneous", "miscellaneous"};
    // The adverb says it of another word: "a powerfully curious question".
    const std::string_view adjective =
        word.ends_with("fully") || word.ends_with("ously") ? word.substr(0, word.size() - 2) : word;
    // At least three letters must stand before the three-letter ending, six in all. "joyful" just
    // passes, while "pious", with five, does not. "powerfully" ends in "fully", loses two letters
    // to become "powerful", and its eight letters pass as Judgement. "fully" itself is cut to
    // "ful", which is too short. "handful" passes on length and ending but is in the list above,
    // so it falls through. The list is searched last, and only for words that have passed the
    // cheaper tests.
    if (adjective.size() >= kShortestStem + 3 && (adjective.ends_with("ful") || adjective.ends_with("ous")) &&
        std::find(std::begin(kNoDescription), std::end(kNoDescription), adjective) == std::end(kNoDescription))
        return AskerWord::Judgement;
    // The fallback for a word that no list holds and whose ending says nothing. It means only that
    // the word has no class here; the other tests in this file may still know it, as
    // ask_is_asker_verb() knows "solve".
    return AskerWord::None;
}

// Lists every word of the map once, in sorted order, made on the first call and shared after that.
// It holds the listed words only. A word that ask_asker_word_class() knows by its ending, such as
// "colourful", has a class but is not here, so absence from this list doesn't prove that a word
// has none.
const std::vector<std::string_view>& ask_asker_words() {
    static const std::vector<std::string_view> out = [] {
        std::vector<std::string_view> words;
        // The keys of the map are unique, so a word that stands in several rows still appears
        // once. The class is dropped; whoever needs it has to ask ask_asker_word_class(). The
        // views copied here point at the same characters as the keys, and so depend on the same
        // strings staying in place.
        for (const auto& [w, kind] : classes()) words.push_back(w);
        // An unordered map gives its keys in no promised order, and sorting makes the result the
        // same from run to run for the same words. The order is that of the bytes, not of a
        // dictionary: in UTF-8 the "é" of "café" sorts after every plain letter, which puts the
        // word behind "cafeteria". A binary search over the list has to compare in the same way.
        std::sort(words.begin(), words.end());
        return words;
    }();
    return out;
}

// Tells whether a word is in kPlaces, whatever class it has elsewhere. "club" is a place here
// though its class is Person, and "room" is not one though its class is Life. Neither answer can
// be worked out from the other, so a new place belongs in kPlaces even if a row of the table
// already holds it.
bool ask_is_place_word(std::string_view word) {
    // Looked up by hash: the list is long, and asked of many words.
    static const std::unordered_set<std::string_view> places(std::begin(kPlaces), std::end(kPlaces));
    return places.count(word) > 0;
}

// The words of this test come from the data and not from this file, so a change to "title_words"
// changes the answer with no change here. The class is looked up by name on the first call only,
// and the reference is kept in a local static, which spares later calls that lookup. The other
// tests below that read a named class work in the same way.
bool ask_is_title_word(std::string_view w) {
    static const WordClass& words = ask_word_class("title_words");
    return words.has(w);
}

// Answers from a list of its own, apart from the classes above: "solve" is an asker's verb without
// being in any row of the table, and "copied" is both here and under Activity. Changing one of the
// two doesn't change the other.
bool ask_is_asker_verb(std::string_view w) {
    // Each form is spelled out, as nothing is stemmed: "check", "checked" and "checking" are here,
    // but "checks" is not and gives false. "double-check" is one entry with its hyphen, so it
    // matches only if the caller hasn't split the word there. A form written twice, as "staring"
    // is, does no harm, since the set keeps one.
    static const std::unordered_set<std::string_view> verbs = {
        "check", "checked", "checking", "recheck", "verify", "paste", "pasted", "put", "copy", "copied", "feed",
        "use", "used", "using", "save", "saved", "note", "noted", "write", "wrote", "written", "jot", "add", "send",
        "share", "print", "show", "showed", "compare", "compared", "review", "study", "studied", "learn", "learned",
        "learnt", "memorise", "memorize", "remember", "try", "tried", "do", "did", "done", "doing", "work", "worked",
        "solve", "solved", "get", "got", "gotten", "see", "saw", "seen", "find", "found", "read", "look", "looked",
        "post", "posted", "ask", "asked", "test", "tested", "practise", "practice", "need", "needed", "want", "wanted",
        "like", "have", "had", "make", "made", "understand", "understood", "figure", "figured", "give", "gave",
        "given", "bring", "brought", "meet", "met", "spot", "spotted", "hear", "heard", "doubt", "love", "hate",
        "enjoy", "keep", "kept", "think", "thought", "know", "knew", "take", "took", "explain", "teach", "taught",
        "mark", "marked", "settle", "having", "cover", "covered", "run", "runs", "ran", "running", "getting", "going", "staring", "struggling",
        "sleep", "slept", "sleeping", "focus", "focused", "focusing", "concentrate", "concentrating", "revising", "studying", "tutor", "tutoring", "reading", "typing", "writing", "asking", "posting", "grade", "graded", "set", "assign", "assigned", "attempt", "attempted", "type", "typed",
        "present", "plan", "prepare", "stare", "staring", "lose", "lost", "miss", "missed", "redo", "rework",
        "double-check", "confirm", "confirmed", "trust", "believe", "mess", "messed", "screw", "screwed", "botch",
    };
    return verbs.count(w) > 0;
}

// Tests for verbs that can state how something is to be taken or counted. It overlaps with
// ask_is_asker_verb() and doesn't exclude it: "use", "write" and "keep" are in both, "treat" only
// here, "solve" only there. A yes therefore doesn't settle which sense is meant; a caller that
// must tell them apart needs more than these two tests, or a fixed order of asking.
bool ask_is_convention_verb(std::string_view w) {
    // The forms are chosen one by one and not every verb has all of its own. "take", "takes" and
    // "taking" are here, but "took" is not, though the asker's verbs have it. When a verb is
    // added, each form that should count has to be written out.
    static const std::unordered_set<std::string_view> verbs = {
        "use", "used", "uses", "using", "treat", "treats", "treated", "treating", "consider", "considers",
        "considered", "considering", "assume", "assumes", "assumed", "assuming", "take", "takes", "taking", "index",
        "indexes", "indexed", "indexing", "number", "numbers", "numbered", "numbering", "label", "labels",
        "labelled", "labeled", "labelling", "labeling", "start", "starts", "started", "starting", "begin", "begins",
        "beginning", "include", "includes", "included", "including", "exclude", "excludes", "excluded", "excluding",
        "ignore", "ignores", "ignored", "ignoring", "allow", "allows", "allowed", "allowing", "accept", "accepts",
        "accepted", "define", "defines", "defined", "mean", "means", "meant", "denote", "denotes", "call", "calls",
        "called", "regard", "regards", "interpret", "interprets", "read", "reads", "write", "writes", "wrote",
        "written", "represent", "represents", "express", "expressed", "count", "counts", "counted", "counting",
        "order", "ordered", "arrange", "arranged", "sort", "sorted", "measure", "measured", "encode", "encoded",
        "work", "works", "go", "goes", "went", "skip", "skips", "skipped", "drop", "drops", "dropped", "put", "place",
        "placed", "leave", "leaves", "left", "keep", "keeps", "kept", "want", "expect", "prefer",
    };
    return verbs.count(w) > 0;
}

// Unlike the two lists above, this one is the data's. "want" is in both of those lists, so a word
// accepted here may well be accepted there too, and the order in which a caller asks can matter.
bool ask_is_want_verb(std::string_view w) {
    static const WordClass& words = ask_word_class("want_verbs");
    return words.has(w);
}

bool ask_is_saying_verb(std::string_view w) {
    static const WordClass& words = ask_word_class("saying_verbs");
    return words.has(w);
}

bool ask_is_modal_word(std::string_view w) {
    static const WordClass& words = ask_word_class("modal_words");
    return words.has(w);
}

bool ask_is_linking_verb(std::string_view w) {
    static const WordClass& words = ask_word_class("linking_verbs");
    return words.has(w);
}

// Goes by the data's list alone. It has no rule of spelling, unlike ask_is_manner_word() below, so
// a verb or a form of it that is not in the data gives false.
bool ask_is_manner_verb(std::string_view w) {
    static const WordClass& words = ask_word_class("manner_verbs");
    return words.has(w);
}

// Accepts a word by its "-ly" ending first and by the data's list second, so regular adverbs need
// no entry and the list is left for the others.
bool ask_is_manner_word(std::string_view w) {
    // More than four letters are asked for, so that short words such as "ugly" or "July" don't
    // pass on their ending, while "slowly", with six, does. "early" and "daily" are long enough
    // but tell a time, and are held back by name. Being held back isn't a refusal: such words go
    // on to the list below, which can still accept them.
    if (w.size() > 4 && w.ends_with("ly") && w != "only" && w != "early" && w != "daily") return true;
    // Reached only by words that the ending didn't settle, so the data's class is first fetched
    // when such a word comes along, and not necessarily on the first call.
    static const WordClass& words = ask_word_class("manner_words");
    return words.has(w);
}

}  // namespace wy
