// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/progressstore.h"

#include "common/exercises.h"
#include "common/logging.h"

#include <atomic>

#include "common/notenames.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>
#include <QSqlError>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QTextStream>

#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>

namespace ordano {

namespace {

// Each step brings the schema from the version before it to its own.
const char* const kVersion1[] = {
    "CREATE TABLE answers (id INTEGER PRIMARY KEY, at TEXT NOT NULL, exercise TEXT NOT NULL,"
    " asked TEXT NOT NULL, answered TEXT NOT NULL, right INTEGER NOT NULL)",
};
const char* const kVersion2[] = {
    "ALTER TABLE answers ADD COLUMN root TEXT NOT NULL DEFAULT ''",
    // What the Progress window asks, answered from the indexes alone.
    "CREATE INDEX answers_by_exercise ON answers (exercise, at, right)",
    "CREATE INDEX answers_by_item ON answers (exercise, asked, right, answered)",
};
const char* const kVersion3[] = {
    // How many questions the window counted for the row (a melody's notes), so that the
    // summary counts as the window does; questions skipped with New are rows too, with
    // nothing answered.
    "ALTER TABLE answers ADD COLUMN counted INTEGER NOT NULL DEFAULT 1",
    "UPDATE answers SET counted = length(trim(asked)) - length(replace(trim(asked), ' ', '')) + 1"
    " WHERE exercise = 'Melody' AND trim(asked) <> ''",
};
// What an answer adds to the kept counts, and takes from them, in the triggers' words.
#define ORDANO_COUNT_IN_NEW                                                                        \
    "INSERT INTO answer_totals VALUES (NEW.exercise, NEW.counted, NEW.right * NEW.counted)"        \
    " ON CONFLICT (exercise) DO UPDATE SET questions = questions + excluded.questions,"            \
    " right_answers = right_answers + excluded.right_answers;"                                     \
    " INSERT INTO item_counts VALUES (NEW.exercise, NEW.asked, NEW.answered, NEW.right, 1)"        \
    " ON CONFLICT DO UPDATE SET answers = answers + 1;"
#define ORDANO_COUNT_OUT_OLD                                                                       \
    "UPDATE answer_totals SET questions = questions - OLD.counted,"                                \
    " right_answers = right_answers - OLD.right * OLD.counted WHERE exercise = OLD.exercise;"      \
    " DELETE FROM item_counts WHERE exercise = OLD.exercise AND asked = OLD.asked"                 \
    " AND answered = OLD.answered AND judged_right = OLD.right AND answers <= 1;"                  \
    " UPDATE item_counts SET answers = answers - 1 WHERE exercise = OLD.exercise"                  \
    " AND asked = OLD.asked AND answered = OLD.answered AND judged_right = OLD.right;"

// Kept apart: Clear takes it away while it empties the answers, and puts it back.
const char* const kRemovedTrigger =
    "CREATE TRIGGER answers_removed AFTER DELETE ON answers BEGIN " ORDANO_COUNT_OUT_OLD " END";
const char* const kVersion4[] = {
    // What Progress shows is kept counted as answers come and go, so that it costs the same
    // for a long history as for a short one (100,000 answers: all time and the items summed
    // from every row took 10-20 ms each, the counts read back take well under one).
    "CREATE TABLE answer_totals (exercise TEXT PRIMARY KEY, questions INTEGER NOT NULL,"
    " right_answers INTEGER NOT NULL) WITHOUT ROWID",
    "CREATE TABLE item_counts (exercise TEXT NOT NULL, asked TEXT NOT NULL,"
    " answered TEXT NOT NULL, judged_right INTEGER NOT NULL, answers INTEGER NOT NULL,"
    " PRIMARY KEY (exercise, asked, answered, judged_right)) WITHOUT ROWID",
    "INSERT INTO answer_totals SELECT exercise, SUM(counted), SUM(right * counted) FROM answers"
    " GROUP BY exercise",
    "INSERT INTO item_counts SELECT exercise, asked, answered, right, COUNT(*) FROM answers"
    " GROUP BY exercise, asked, answered, right",
    // Triggers rather than the program's own writes: an answer removed or added with another
    // tool is counted too. A changed answer is counted out as it was and in as it is.
    "CREATE TRIGGER answers_added AFTER INSERT ON answers BEGIN " ORDANO_COUNT_IN_NEW " END",
    kRemovedTrigger,
    "CREATE TRIGGER answers_changed AFTER UPDATE ON answers BEGIN " ORDANO_COUNT_OUT_OLD
    " " ORDANO_COUNT_IN_NEW " END",
    // The items are read from their counts now; the recent periods and the chart read the
    // counts beside the time, from the index alone.
    "DROP INDEX IF EXISTS answers_by_item",
    "DROP INDEX IF EXISTS answers_by_exercise",
    "CREATE INDEX answers_by_exercise ON answers (exercise, at, right, counted)",
};
const char* const kVersion5[] = {
    // How the question sounded (an interval's direction, a chord's block or arpeggio).
    "ALTER TABLE answers ADD COLUMN how TEXT NOT NULL DEFAULT ''",
};
const char* const kVersion6[] = {
    // What was measured of an answer (a rhythm's taps: milliseconds off), or NULL.
    "ALTER TABLE answers ADD COLUMN measured REAL",
};
#undef ORDANO_COUNT_IN_NEW
#undef ORDANO_COUNT_OUT_OLD

/// What was measured of an answer, in the CSV column of @p column: a number with one
/// decimal, or empty.
QString measuredField(const ExerciseInfo* info, const QVariant& value, Measure column)
{
    if (!info || info->measure != column || value.isNull())
        return {};
    bool ok = false;
    const double v = value.toDouble(&ok);
    return ok && std::isfinite(v) ? QString::number(v, 'f', 1) : QString();
}

QString csvField(const QString& raw)
{
    // Control characters an edited database can hold (a NUL ends a C string in many a
    // reader) are shown as the replacement character; tab and line ends are quoted below.
    QString text = raw;
    for (QChar& c : text)
        if (c.unicode() < 0x20 && c != QLatin1Char('\t') && c != QLatin1Char('\n') &&
            c != QLatin1Char('\r'))
            c = QChar::ReplacementCharacter;
    // A cell a spreadsheet would take for a formula is made inert with a leading
    // apostrophe, inside quotes, as spreadsheets expect.
    static const QString formulaStarts = QStringLiteral("=+-@\t\r");
    const bool formula = !text.isEmpty() && formulaStarts.contains(text.front());
    if (!formula && !text.contains(QLatin1Char(',')) && !text.contains(QLatin1Char('"')) &&
        !text.contains(QLatin1Char('\n')) && !text.contains(QLatin1Char('\r')))
        return text;
    QString quoted = formula ? QLatin1Char('\'') + text : text;
    quoted.replace(QLatin1String("\""), QLatin1String("\"\""));
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}

} // namespace

const QStringList& ProgressStore::exercises()
{
    return exerciseHistoryNames();
}

namespace {

// An answer is written on the window's thread: it waits for another program's lock no
// longer than a frame would take to paint (that program's write lasts a millisecond or
// two). A file held longer keeps the answers waiting, in order, in the journal on disk,
// and they are written at a later try. Opening and clearing, which the student asked for
// and waits for, wait up to a second.
constexpr int kWriteBusyMs = 1000;
constexpr int kAnswerBusyMs = 15;
constexpr int kRetryEveryMs = 2000;

QJsonObject toJson(const JudgedAnswer& a)
{
    return QJsonObject{{QStringLiteral("at"), a.at.toUTC().toString(Qt::ISODateWithMs)},
                       {QStringLiteral("counted"), a.counted},
                       {QStringLiteral("exercise"), a.exercise},
                       {QStringLiteral("asked"), a.asked},
                       {QStringLiteral("root"), a.root},
                       {QStringLiteral("answered"), a.answered},
                       {QStringLiteral("right"), a.right},
                       {QStringLiteral("how"), a.how},
                       {QStringLiteral("measured"),
                        a.measured ? QJsonValue(*a.measured) : QJsonValue()}};
}

/// The answer a journal record holds, or nothing where it is no answer of ours.
std::optional<JudgedAnswer> fromJson(const QJsonValue& value)
{
    if (!value.isObject())
        return std::nullopt;
    const QJsonObject o = value.toObject();
    JudgedAnswer a;
    a.at = QDateTime::fromString(o.value(QStringLiteral("at")).toString(), Qt::ISODateWithMs);
    a.exercise = o.value(QStringLiteral("exercise")).toString();
    a.asked = o.value(QStringLiteral("asked")).toString();
    a.root = o.value(QStringLiteral("root")).toString();
    a.answered = o.value(QStringLiteral("answered")).toString();
    a.right = o.value(QStringLiteral("right")).toBool();
    a.counted = std::clamp(o.value(QStringLiteral("counted")).toInt(1), 0, 1000);
    a.how = o.value(QStringLiteral("how")).toString();
    if (const QJsonValue m = o.value(QStringLiteral("measured")); m.isDouble() &&
                                                                   std::isfinite(m.toDouble()))
        a.measured = m.toDouble();
    if (!a.at.isValid() || !ProgressStore::exercises().contains(a.exercise))
        return std::nullopt;
    return a;
}

} // namespace

ProgressStore::ProgressStore() : m_retry(new QTimer(this))
{
    m_retry->setInterval(kRetryEveryMs);
    connect(m_retry, &QTimer::timeout, this, [this] { flushPending(); });
}

ProgressStore& ProgressStore::instance()
{
    static ProgressStore* store = new ProgressStore; // for the whole run
    return *store;
}

bool ProgressStore::open(const QString& file)
{
    close();
    m_file = file;
    // Counted as waiting, and kept, even where the history cannot be opened now.
    loadPendingFile();
    const QFileInfo info(file);
    if (!QDir().mkpath(info.absolutePath())) {
        setProblem(tr("the folder %1 cannot be made").arg(info.absolutePath()));
        return false;
    }
    m_connection = QStringLiteral("ordano-progress");
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_connection);
    db.setDatabaseName(file);
    db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(kWriteBusyMs));
    if (!db.open()) {
        setProblem(db.lastError().text());
        return false;
    }
    // A file of a newer Ordano is left as it is, its journal mode too.
    if (!migrate())
        return false;
    {
        // Readers (a Progress window, another program) then never hold a writer back.
        QSqlQuery wal(db);
        wal.exec(QStringLiteral("PRAGMA journal_mode=WAL"));
        // The history read through a mapping and a cache of a few MB: a long one is
        // summed without a system call per page.
        wal.exec(QStringLiteral("PRAGMA mmap_size=268435456"));
        wal.exec(QStringLiteral("PRAGMA cache_size=-8000"));
    }
    m_ready = true;
    setProblem({});
    if (!m_pending.isEmpty())
        flushPending();
    return true;
}

QString ProgressStore::pendingFile() const
{
    return m_file + QStringLiteral(".pending");
}

void ProgressStore::appendToJournal()
{
    if (m_file.isEmpty() || m_journalStuck || m_journaled >= m_pending.size())
        return;
    QByteArray lines;
    for (qsizetype i = m_journaled; i < m_pending.size(); ++i)
        lines += QJsonDocument(toJson(m_pending[i])).toJson(QJsonDocument::Compact) + '\n';
    QFile out(pendingFile());
    if (!out.open(QIODevice::WriteOnly | QIODevice::Append))
        return; // they wait in memory, and are appended at the next try
    const qint64 before = out.size();
    const bool written =
        out.write(lines) == lines.size() && out.flush() && ::fsync(out.handle()) == 0;
    if (!written) {
        // A full disk: what it took of these lines goes, what was there before stays.
        [[maybe_unused]] const int ignored = ::ftruncate(out.handle(), before);
        return;
    }
    m_journaled = m_pending.size();
}

void ProgressStore::dropJournal()
{
    if (!m_file.isEmpty() && !m_journalStuck)
        QFile::remove(pendingFile());
    m_journaled = 0;
}

void ProgressStore::loadPendingFile()
{
    // Once per file: afterwards the journal only follows what waits in memory.
    if (m_pendingLoadedFrom == m_file)
        return;
    m_pendingLoadedFrom = m_file;
    m_journalDamage.clear();
    m_journalStuck = false;
    QFile in(pendingFile());
    if (!in.exists())
        return;
    QVector<JudgedAnswer> loaded;
    int damaged = 0;
    if (!in.open(QIODevice::ReadOnly)) {
        damaged = 1;
    } else if (in.peek(1) == "[") {
        // An earlier Ordano's journal: one JSON array, written whole. A stray end (a write
        // cut short) leaves the array before it readable.
        const QByteArray text = in.readAll();
        QJsonParseError error{};
        QJsonDocument document = QJsonDocument::fromJson(text, &error);
        if (error.error != QJsonParseError::NoError) {
            damaged = 1;
            document = QJsonDocument::fromJson(text.left(text.lastIndexOf(']') + 1));
        }
        for (const QJsonValue& v : document.array()) {
            if (std::optional<JudgedAnswer> a = fromJson(v))
                loaded.push_back(*a);
            else
                ++damaged;
        }
    } else {
        // Read a line at a time: no journal is too long to be taken.
        while (!in.atEnd()) {
            const QByteArray line = in.readLine().trimmed();
            if (line.isEmpty())
                continue;
            QJsonParseError error{};
            const QJsonDocument record = QJsonDocument::fromJson(line, &error);
            std::optional<JudgedAnswer> a;
            if (error.error == QJsonParseError::NoError)
                a = fromJson(record.object());
            if (a)
                loaded.push_back(*a);
            else
                ++damaged;
        }
    }
    in.close();
    // Those of an earlier run come first: they were given first.
    m_pending = loaded + m_pending;
    m_journaled = loaded.size();
    if (damaged == 0)
        return;
    // What could not be read is kept for whoever wants to look; what could waits in a new
    // journal, written before the old one is moved.
    const QString aside = pendingFile() + QStringLiteral(".damaged-") +
                          QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    QFile::remove(aside + QStringLiteral(".part"));
    if (!QFile::rename(pendingFile(), aside + QStringLiteral(".part")) ||
        !QFile::rename(aside + QStringLiteral(".part"), aside)) {
        // Left where it is, never removed: the answers it holds may be read another day.
        m_journalDamage = tr("%1 could not be read whole").arg(pendingFile());
        m_journalStuck = true;
        return;
    }
    m_journaled = 0;
    appendToJournal();
    m_journalDamage =
        tr("waiting answers that could not be read: %n; the file was kept as %1", "", damaged)
            .arg(aside);
}

void ProgressStore::close()
{
    m_ready = false;
    // What the journal holds is read from it again at the next open; the rest stays here.
    if (!m_journalStuck)
        m_pending.remove(0, m_journaled);
    m_journaled = 0;
    m_pendingLoadedFrom.clear();
    m_file.clear();
    if (!m_connection.isEmpty()) {
        {
            QSqlDatabase db = QSqlDatabase::database(m_connection, false);
            db.close();
        }
        QSqlDatabase::removeDatabase(m_connection);
        m_connection.clear();
    }
}

bool ProgressStore::ensureOpen()
{
    if (m_ready)
        return true;
    // Not open yet, or it failed before (a lock may have gone since): try again.
    const QString file = m_file.isEmpty()
                             ? QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) +
                                   QStringLiteral("/progress.sqlite")
                             : m_file;
    return open(file);
}

bool ProgressStore::migrate()
{
    QSqlDatabase db = QSqlDatabase::database(m_connection);
    QSqlQuery q(db);
    if (!q.exec(QStringLiteral("PRAGMA user_version")) || !q.next()) {
        setProblem(q.lastError().text());
        return false;
    }
    const int version = q.value(0).toInt();
    if (version > kSchemaVersion) {
        setProblem(tr("%1 was written by a newer Ordano").arg(m_file));
        return false;
    }
    struct Step {
        int version;
        const char* const* statements;
        std::size_t count;
    };
    const Step steps[] = {{1, kVersion1, std::size(kVersion1)},
                          {2, kVersion2, std::size(kVersion2)},
                          {3, kVersion3, std::size(kVersion3)},
                          {4, kVersion4, std::size(kVersion4)},
                          {5, kVersion5, std::size(kVersion5)},
                          {6, kVersion6, std::size(kVersion6)}};
    for (const Step& step : steps) {
        if (step.version <= version)
            continue;
        if (!db.transaction()) {
            setProblem(db.lastError().text());
            return false;
        }
        bool ok = true;
        for (std::size_t i = 0; i < step.count && ok; ++i)
            ok = q.exec(QString::fromLatin1(step.statements[i]));
        ok = ok && q.exec(QStringLiteral("PRAGMA user_version = %1").arg(step.version));
        if (!ok || !db.commit()) {
            const QString why =
                q.lastError().isValid() ? q.lastError().text() : db.lastError().text();
            db.rollback();
            setProblem(why);
            return false;
        }
    }
    return true;
}

bool ProgressStore::record(const JudgedAnswer& a)
{
    m_pending.push_back(a);
    if (!ensureOpen()) {
        appendToJournal();
        m_retry->start();
        announceStatus();
        return true;
    }
    // Written with all that waits, in order.
    if (!writePending(kAnswerBusyMs)) {
        appendToJournal();
        m_retry->start();
        announceStatus();
    }
    return true;
}

bool ProgressStore::flushPending()
{
    if (m_pending.isEmpty()) {
        m_retry->stop();
        return true;
    }
    const bool written = ensureOpen() && writePending(kAnswerBusyMs);
    if (written)
        m_retry->stop();
    else
        appendToJournal(); // those that could not be appended before
    announceStatus();
    return written;
}

bool ProgressStore::writePending(int busyMs)
{
    QSqlDatabase db = QSqlDatabase::database(m_connection);
    QSqlQuery q(db);
    q.exec(QStringLiteral("PRAGMA busy_timeout = %1").arg(busyMs));
    // One transaction for all that waits: a program killed later loses nothing judged
    // before, and a lock taken meanwhile leaves them all waiting, in order.
    if (!db.transaction()) {
        setProblem(db.lastError().text());
        return false;
    }
    q.prepare(QStringLiteral("INSERT INTO answers (at, exercise, asked, root, answered, right,"
                             " counted, how, measured) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)"));
    // A null text would be bound as NULL, which the columns refuse.
    auto text = [](const QString& s) { return s.isNull() ? QStringLiteral("") : s; };
    bool ok = true;
    qsizetype failedAt = -1;
    for (qsizetype i = 0; i < m_pending.size(); ++i) {
        const JudgedAnswer& a = m_pending[i];
        q.addBindValue(a.at.toUTC().toString(Qt::ISODateWithMs));
        q.addBindValue(text(a.exercise));
        q.addBindValue(text(a.asked));
        q.addBindValue(text(a.root));
        q.addBindValue(text(a.answered));
        q.addBindValue(a.right ? 1 : 0);
        q.addBindValue(std::max(0, a.counted));
        q.addBindValue(text(a.how));
        q.addBindValue(a.measured && std::isfinite(*a.measured) ? QVariant(*a.measured)
                                                                : QVariant(QMetaType(QMetaType::Double)));
        if (!q.exec()) {
            ok = false;
            failedAt = i;
            break;
        }
    }
    if (!ok || !db.commit()) {
        const QSqlError error =
            q.lastError().type() != QSqlError::NoError ? q.lastError() : db.lastError();
        db.rollback();
        // SQLite's primary result code (the extended ones keep it in the low byte).
        constexpr int kBusy = 5, kLocked = 6, kConstraint = 19;
        const int code = error.nativeErrorCode().toInt() & 0xff;
        // An answer the file refuses for itself would hold every later one back for good:
        // it alone is dropped.
        if (code == kConstraint && failedAt >= 0) {
            m_pending.removeAt(failedAt);
            if (failedAt < m_journaled)
                --m_journaled;
        }
        // A busy file is no reason to stop saving: the answers only wait.
        setProblem(code == kBusy || code == kLocked ? QString() : error.text());
        return false;
    }
    m_pending.clear();
    setProblem({});
    dropJournal();
    emit changed();
    return true;
}

QDateTime ProgressStore::runStarted()
{
    static const QDateTime started = QDateTime::currentDateTimeUtc();
    return started;
}

QVector<ProgressStore::Summary> ProgressStore::summaries()
{
    QVector<Summary> list;
    for (const QString& e : exercises())
        list.push_back({e, 0, 0});
    const QVector<PeriodSummary> periods = summariesByPeriod();
    for (qsizetype i = 0; i < periods.size(); ++i)
        list[i] = periods[i].allTime;
    return list;
}

std::optional<double> ProgressStore::averageMeasured(const QString& exercise, int last)
{
    double sum = 0;
    int count = 0;
    // The waiting answers are the newest.
    for (auto it = m_pending.crbegin(); it != m_pending.crend() && count < last; ++it)
        if (it->exercise == exercise && it->measured) {
            sum += std::abs(*it->measured);
            ++count;
        }
    if (count < last && ensureOpen()) {
        QSqlQuery q(QSqlDatabase::database(m_connection));
        q.prepare(QStringLiteral("SELECT SUM(ABS(measured)), COUNT(*) FROM (SELECT measured FROM answers"
                                 " WHERE exercise = ? AND measured IS NOT NULL"
                                 " ORDER BY at DESC LIMIT ?)"));
        q.addBindValue(exercise);
        q.addBindValue(last - count);
        if (q.exec() && q.next()) {
            sum += q.value(0).toDouble();
            count += q.value(1).toInt();
        }
    }
    if (count == 0)
        return std::nullopt;
    return sum / count;
}

QVector<ProgressStore::PeriodSummary> ProgressStore::summariesByPeriod()
{
    QVector<PeriodSummary> list;
    for (const QString& e : exercises()) {
        PeriodSummary p;
        p.thisRun = p.today = p.lastWeek = p.allTime = {e, 0, 0};
        list.push_back(p);
    }
    // Days as the user lives them: from local midnight, today and six days before it.
    const QDateTime today = QDateTime(QDate::currentDate(), QTime(0, 0)).toUTC();
    const QDateTime week = QDateTime(QDate::currentDate().addDays(-6), QTime(0, 0)).toUTC();
    const QDateTime run = runStarted();
    auto add = [](Summary& s, int counted, int right) {
        s.questions += counted;
        s.right += right;
    };
    // Answers still waiting for the file count as much as the stored ones.
    for (const JudgedAnswer& a : std::as_const(m_pending)) {
        const int at = exercises().indexOf(a.exercise);
        if (at < 0)
            continue;
        const int counted = std::max(0, a.counted);
        const int right = a.right ? counted : 0;
        PeriodSummary& p = list[at];
        add(p.allTime, counted, right);
        if (a.at >= week)
            add(p.lastWeek, counted, right);
        if (a.at >= today)
            add(p.today, counted, right);
        if (a.at >= run)
            add(p.thisRun, counted, right);
    }
    if (!ensureOpen())
        return list;
    QSqlQuery q(QSqlDatabase::database(m_connection));
    // All time from the kept totals; the recent periods each by the index on exercise and
    // time, so that a long history costs only its recent answers there.
    if (q.exec(QStringLiteral("SELECT exercise, questions, right_answers FROM answer_totals"))) {
        while (q.next()) {
            const int at = exercises().indexOf(q.value(0).toString());
            if (at >= 0)
                add(list[at].allTime, q.value(1).toInt(), q.value(2).toInt());
        }
    }
    q.prepare(QStringLiteral("SELECT SUM(counted), SUM(right * counted) FROM answers"
                             " WHERE exercise = ? AND at >= ?"));
    for (qsizetype e = 0; e < exercises().size(); ++e) {
        PeriodSummary& p = list[e];
        for (const auto& [summary, since] :
             {std::pair{&p.lastWeek, week}, std::pair{&p.today, today},
              std::pair{&p.thisRun, run}}) {
            q.addBindValue(exercises()[e]);
            q.addBindValue(since.toString(Qt::ISODateWithMs));
            if (q.exec() && q.next())
                add(*summary, q.value(0).toInt(), q.value(1).toInt());
        }
    }
    return list;
}

std::vector<PastAnswer> ProgressStore::recentAnswers(const QString& exercise, int limit)
{
    std::vector<PastAnswer> list;
    // The newest first: those still waiting for the file, then the stored ones.
    for (auto it = m_pending.crbegin(); it != m_pending.crend() && int(list.size()) < limit; ++it)
        if (it->exercise == exercise)
            list.push_back({it->asked, it->answered, it->right});
    if (!ensureOpen())
        return list;
    QSqlQuery q(QSqlDatabase::database(m_connection));
    q.setForwardOnly(true);
    q.prepare(QStringLiteral("SELECT asked, answered, right FROM answers WHERE exercise = ?"
                             " ORDER BY at DESC, id DESC LIMIT ?"));
    q.addBindValue(exercise);
    q.addBindValue(std::max(0, limit - static_cast<int>(list.size())));
    if (!q.exec())
        return list;
    while (q.next())
        list.push_back({q.value(0).toString(), q.value(1).toString(), q.value(2).toInt() != 0});
    return list;
}

QString ProgressStore::summaryLine(const Summary& s)
{
    // Rounded down, as the exercise windows show their percentage.
    const int percent =
        s.questions > 0 ? static_cast<int>(std::floor(100.0 * s.right / s.questions)) : 0;
    return tr("%1: %2 %3, %4 right (%5%)")
        .arg(s.exercise)
        .arg(s.questions)
        .arg(s.questions == 1 ? tr("question") : tr("questions"))
        .arg(s.right)
        .arg(percent);
}

QString ProgressStore::summaryCell(const Summary& s)
{
    if (s.questions == 0)
        return QStringLiteral("-");
    const int percent = static_cast<int>(std::floor(100.0 * s.right / s.questions));
    return tr("%1 of %2 right (%3%)").arg(s.right).arg(s.questions).arg(percent);
}

namespace {

/// The answers of an exercise whose question asks several items (a melody's notes, a
/// rhythm's groups), item by item: a row for each item asked, how often it was asked, how
/// often the answer at its place was it, and what was answered instead. A whole melody is
/// no item of its own: "C A B" right twice says nothing of the A.
QVector<ProgressStore::ItemRow> partRows(QSqlQuery& q, const ExerciseInfo& info)
{
    struct Counts {
        int asked = 0;
        int right = 0;
        std::map<QString, int> heard;
    };
    std::map<QString, Counts> byNote;
    while (q.next()) {
        const QStringList asked = questionItems(info, q.value(0).toString());
        const QStringList answered = questionItems(info, q.value(1).toString());
        const int times = q.value(2).toInt();
        for (qsizetype i = 0; i < asked.size(); ++i) {
            Counts& c = byNote[asked[i]];
            c.asked += times;
            const QString played = i < answered.size() ? answered[i] : QString();
            if (played == asked[i])
                c.right += times;
            else if (!played.isEmpty())
                c.heard[played] += times;
        }
    }
    QVector<ProgressStore::ItemRow> rows;
    for (const auto& [note, c] : byNote) {
        ProgressStore::ItemRow row{note, c.asked, c.right, {}, {}};
        std::vector<std::pair<QString, int>> heard(c.heard.begin(), c.heard.end());
        // Most frequent first, then by name, as the other exercises list theirs.
        std::stable_sort(heard.begin(), heard.end(),
                         [](const auto& a, const auto& b) { return a.second > b.second; });
        for (const auto& [played, times] : heard) {
            if (!row.heardAs.isEmpty())
                row.heardAs += QStringLiteral(", ");
            row.heardAs += QStringLiteral("%1 x %2").arg(played).arg(times);
            row.heard.push_back({played, times});
        }
        rows.push_back(row);
    }
    // In the octave's order, C first.
    auto pitchOf = [](const QString& name) {
        for (int pc = 0; pc < 12; ++pc)
            if (letterName(pc) == name)
                return pc;
        return 12;
    };
    std::stable_sort(rows.begin(), rows.end(), [&pitchOf](const auto& a, const auto& b) {
        return pitchOf(a.item) < pitchOf(b.item);
    });
    return rows;
}

} // namespace

QVector<ProgressStore::ItemRow> ProgressStore::items(const QString& exercise)
{
    QVector<ItemRow> rows;
    if (!ensureOpen())
        return rows;
    const ExerciseInfo* info = exerciseNamed(exercise);
    if (info && info->itemSeparator) {
        // A question is several items.
        QSqlQuery q(QSqlDatabase::database(m_connection));
        q.prepare(QStringLiteral("SELECT asked, answered, answers FROM item_counts"
                                 " WHERE exercise = ? AND answered <> ''"));
        q.addBindValue(exercise);
        if (!q.exec())
            return rows;
        return partRows(q, *info);
    }
    QSqlQuery q(QSqlDatabase::database(m_connection));
    // Judged answers only: a question skipped with New was never heard as anything.
    q.prepare(QStringLiteral("SELECT asked, SUM(answers), SUM(judged_right * answers)"
                             " FROM item_counts WHERE exercise = ? AND answered <> ''"
                             " GROUP BY asked ORDER BY asked"));
    q.addBindValue(exercise);
    if (!q.exec())
        return rows;
    std::map<QString, int> at;
    while (q.next()) {
        at[q.value(0).toString()] = static_cast<int>(rows.size());
        rows.push_back({q.value(0).toString(), q.value(1).toInt(), q.value(2).toInt(), {}, {}});
    }
    QSqlQuery wrong(QSqlDatabase::database(m_connection));
    wrong.prepare(QStringLiteral("SELECT asked, answered, answers FROM item_counts"
                                 " WHERE exercise = ? AND judged_right = 0 AND answered <> ''"
                                 " ORDER BY asked, answers DESC, answered"));
    wrong.addBindValue(exercise);
    if (!wrong.exec())
        return rows;
    while (wrong.next()) {
        const auto it = at.find(wrong.value(0).toString());
        if (it == at.end())
            continue;
        ItemRow& row = rows[it->second];
        if (!row.heardAs.isEmpty())
            row.heardAs += QStringLiteral(", ");
        row.heardAs +=
            QStringLiteral("%1 x %2").arg(wrong.value(1).toString()).arg(wrong.value(2).toInt());
        row.heard.push_back({wrong.value(1).toString(), wrong.value(2).toInt()});
    }
    return rows;
}

QVector<ProgressStore::Day> ProgressStore::daily(const QString& exercise, int days)
{
    QVector<Day> list;
    if (!ensureOpen())
        return list;
    const QString since = QDateTime(QDate::currentDate().addDays(1 - days), QTime(0, 0))
                              .toUTC()
                              .toString(Qt::ISODate);
    QSqlQuery q(QSqlDatabase::database(m_connection));
    // Days as the user lives them, in local time.
    q.prepare(
        QStringLiteral("SELECT date(at, 'localtime') AS day,"
                       " 100.0 * SUM(right * counted) / MAX(SUM(counted), 1)"
                       " FROM answers WHERE exercise = ? AND at >= ? GROUP BY day ORDER BY day"));
    q.addBindValue(exercise);
    q.addBindValue(since);
    if (!q.exec())
        return list;
    while (q.next())
        list.push_back(
            {QDate::fromString(q.value(0).toString(), Qt::ISODate), q.value(1).toDouble()});
    return list;
}

namespace {

/// Runs @p work on a connection of its own to the history file @p file, opened with
/// @p options: safe on any thread. False with @p error set where the file cannot be opened.
bool onOwnConnection(const QString& file, const QString& options, QString* error,
                     const std::function<bool(QSqlDatabase&)>& work)
{
    static std::atomic<int> connections{0};
    const QString name = QStringLiteral("ordano-worker-%1").arg(++connections);
    bool ok = false;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(file);
        db.setConnectOptions(options);
        if (db.open())
            ok = work(db);
        else if (error)
            *error = db.lastError().text();
    }
    QSqlDatabase::removeDatabase(name);
    return ok;
}

} // namespace

bool ProgressStore::exportCsv(const QString& path, QString* error)
{
    return readyForWork(error) && writeCsv(m_file, path, error);
}

bool ProgressStore::writeCsv(const QString& databaseFile, const QString& path, QString* error,
                             const std::function<bool(qint64, qint64)>& goOn)
{
    return onOwnConnection(
        databaseFile,
        QStringLiteral("QSQLITE_OPEN_READONLY;QSQLITE_BUSY_TIMEOUT=%1").arg(kWriteBusyMs), error,
        [&](QSqlDatabase& db) { return writeCsvFrom(db, path, error, goOn); });
}

bool ProgressStore::writeCsvFrom(QSqlDatabase& db, const QString& path, QString* error,
                                 const std::function<bool(qint64, qint64)>& goOn)
{
    // All or nothing: a disk that fills up leaves the earlier file, never half a new one.
    QSaveFile out(path);
    if (!out.open(QIODevice::WriteOnly | QIODevice::Text)) {
        if (error)
            *error = out.errorString();
        return false;
    }
    QTextStream text(&out);
    // "counted": how many questions the window counted for the line; an empty "answered":
    // a question skipped with New.
    // The next three: the same as the user reads them, in their language and note names.
    // Then how the question sounded: an interval's direction, a chord's sequence (block or
    // arpeggio), a tonal melody's key, a rhythm's meter and tempo; empty where the exercise
    // has none. Last what was measured: a rhythm's taps, milliseconds off on average; a sung
    // note, cents from the one to sing.
    text << "time,exercise,asked,root,answered,right,counted,shown asked,shown root,"
            "shown answered,direction,sequence,key,meter,timing ms,cents\n";
    qint64 total = 0;
    if (goOn) {
        QSqlQuery count(db);
        if (count.exec(QStringLiteral("SELECT COUNT(*) FROM answers")) && count.next())
            total = count.value(0).toLongLong();
    }
    QSqlQuery q(db);
    q.setForwardOnly(true);
    if (!q.exec(QStringLiteral("SELECT at, exercise, asked, root, answered, right, counted, how,"
                               " measured FROM answers ORDER BY at, id"))) {
        if (error)
            *error = q.lastError().text();
        out.cancelWriting();
        return false;
    }
    constexpr qint64 kToldEvery = 2000;
    qint64 written = 0;
    while (q.next()) {
        const QString exercise = q.value(1).toString();
        const ExerciseInfo* info = exerciseNamed(exercise);
        const HowColumn column = info ? info->howColumn : HowColumn::None;
        auto how = [&](HowColumn c) { return column == c ? q.value(7).toString() : QString(); };
        text << csvField(q.value(0).toString()) << ',' << csvField(exercise) << ','
             << csvField(q.value(2).toString()) << ',' << csvField(q.value(3).toString()) << ','
             << csvField(q.value(4).toString()) << ',' << (q.value(5).toInt() ? "yes" : "no") << ','
             << q.value(6).toInt() << ',' << csvField(shownItem(exercise, q.value(2).toString()))
             << ',' << csvField(shownNoteNames(q.value(3).toString())) << ','
             << csvField(shownItem(exercise, q.value(4).toString())) << ','
             << csvField(how(HowColumn::Direction)) << ',' << csvField(how(HowColumn::Sequence))
             << ',' << csvField(how(HowColumn::Key)) << ',' << csvField(how(HowColumn::Meter))
             << ',' << measuredField(info, q.value(8), Measure::TimingMs) << ','
             << measuredField(info, q.value(8), Measure::Cents) << '\n';
        if (goOn && ++written % kToldEvery == 0 && !goOn(written, total)) {
            out.cancelWriting();
            if (error)
                *error = tr("cancelled");
            return false;
        }
    }
    text.flush();
    // The last blocks reach the disk only at the commit: its result is the export's.
    if (text.status() != QTextStream::Ok || !out.commit()) {
        if (error)
            *error = out.errorString();
        return false;
    }
    if (goOn)
        goOn(written, total);
    return true;
}

bool ProgressStore::clear(QString* error)
{
    if (!readyForWork(error) || !clearFile(m_file, error))
        return false;
    afterCleared();
    return true;
}

bool ProgressStore::clearFile(const QString& databaseFile, QString* error)
{
    return onOwnConnection(
        databaseFile, QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(kWriteBusyMs), error,
        [error](QSqlDatabase& db) {
            QSqlQuery q(db);
            // Everything goes, so the kept counts go whole too: without the per-answer
            // trigger the answers are emptied at once (a million in a fraction of a second
            // rather than seconds), in one transaction that puts the trigger back. Its failure
            // is said where it was asked; saving answers goes on as it was.
            const bool cleared = db.transaction() &&
                                 q.exec(QStringLiteral("DROP TRIGGER IF EXISTS answers_removed")) &&
                                 q.exec(QStringLiteral("DELETE FROM answers")) &&
                                 q.exec(QStringLiteral("DELETE FROM answer_totals")) &&
                                 q.exec(QStringLiteral("DELETE FROM item_counts")) &&
                                 q.exec(QString::fromLatin1(kRemovedTrigger)) && db.commit();
            if (!cleared) {
                if (error)
                    *error = q.lastError().isValid() ? q.lastError().text() : db.lastError().text();
                db.rollback();
            }
            return cleared;
        });
}

bool ProgressStore::readyForWork(QString* error)
{
    if (ensureOpen())
        return true;
    if (error)
        *error = m_problem;
    return false;
}

void ProgressStore::afterCleared()
{
    const bool hadPending = !m_pending.isEmpty();
    m_pending.clear();
    dropJournal();
    m_retry->stop();
    if (hadPending)
        announceStatus();
    emit changed();
}

QString ProgressStore::statusText() const
{
    if (!m_problem.isEmpty() && !m_pending.isEmpty())
        return tr("Progress is not being saved: %1 (answers waiting: %n)", "", pending())
            .arg(m_problem);
    if (!m_problem.isEmpty())
        return tr("Progress is not being saved: %1").arg(m_problem);
    if (!m_pending.isEmpty())
        return pending() == 1
                   ? tr("Progress: waiting to save 1 answer, the file is busy")
                   : tr("Progress: waiting to save %1 answers, the file is busy").arg(pending());
    if (!m_journalDamage.isEmpty())
        return tr("Progress: %1").arg(m_journalDamage);
    return {};
}

void ProgressStore::setProblem(const QString& problem)
{
    m_problem = problem;
    announceStatus();
}

void ProgressStore::announceStatus()
{
    const QString status = statusText();
    if (status == m_announced)
        return;
    m_announced = status;
    qCInfo(lcHistory).noquote() << (status.isEmpty() ? QStringLiteral("all answers saved") : status)
                                << "(" << m_file << ")";
    emit problemChanged(m_problem);
}

} // namespace ordano
