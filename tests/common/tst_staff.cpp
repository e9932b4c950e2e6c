// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/notenames.h"
#include "common/staff.h"
#include "common/staffview.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QTest>

using namespace ordano;

namespace {

/// The rows of @p image where a staff line runs: most of the width dark, on a light
/// ground. Neighbouring rows of one thick line count once, at their middle.
QList<double> staffLines(const QImage& image)
{
    QList<double> lines;
    int runStart = -1;
    for (int y = 0; y <= image.height(); ++y) {
        int dark = 0;
        if (y < image.height())
            for (int x = 0; x < image.width(); ++x)
                dark += qGray(image.pixel(x, y)) < 128;
        const bool line = y < image.height() && dark > image.width() * 3 / 4;
        if (line && runStart < 0)
            runStart = y;
        if (!line && runStart >= 0) {
            lines << (runStart + y - 1) / 2.0;
            runStart = -1;
        }
    }
    return lines;
}

QImage rendered(StaffView& staff)
{
    QImage image(staff.size(), QImage::Format_RGB32);
    image.fill(Qt::white);
    staff.render(&image);
    return image;
}

} // namespace

class TestStaff : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QPalette light;
        light.setColor(QPalette::Window, Qt::white);
        light.setColor(QPalette::WindowText, Qt::black);
        QApplication::setPalette(light);
    }
    void spelling_data();
    void spelling();
    void keySignatures_data();
    void keySignatures();
    void headsStandOnTheirLinesAndSpaces_data();
    void headsStandOnTheirLinesAndSpaces();
    void aWrongAnswerStandsBesideInItsColour();
};

void TestStaff::spelling_data()
{
    QTest::addColumn<int>("note");
    QTest::addColumn<int>("fifths");
    QTest::addColumn<int>("step");
    QTest::addColumn<int>("alteration");
    QTest::addColumn<int>("shown"); // SpelledNote::Shown
    using S = SpelledNote::Shown;
    QTest::newRow("middle C") << 60 << 0 << 28 << 0 << int(S::None);
    QTest::newRow("C# in C") << 61 << 0 << 28 << 1 << int(S::Sharp);
    QTest::newRow("Db in F (a flat key)") << 61 << -1 << 29 << -1 << int(S::Flat);
    QTest::newRow("Bb in F: the key's") << 70 << -1 << 34 << -1 << int(S::None);
    QTest::newRow("B natural in F") << 71 << -1 << 34 << 0 << int(S::Natural);
    QTest::newRow("F# in G: the key's") << 66 << 1 << 31 << 1 << int(S::None);
    QTest::newRow("F natural in G") << 65 << 1 << 31 << 0 << int(S::Natural);
    QTest::newRow("E# in F# major") << 65 << 6 << 30 << 1 << int(S::None);
    QTest::newRow("B natural in C minor (the leading tone)") << 59 << -3 << 27 << 0
                                                              << int(S::Natural);
    QTest::newRow("G# in A minor") << 68 << 0 << 32 << 1 << int(S::Sharp);
    QTest::newRow("E2, the bass's low E") << 40 << 0 << 16 << 0 << int(S::None);
    QTest::newRow("A5") << 81 << 0 << 40 << 0 << int(S::None);
}

void TestStaff::spelling()
{
    QFETCH(int, note);
    QFETCH(int, fifths);
    QFETCH(int, step);
    QFETCH(int, alteration);
    QFETCH(int, shown);
    const SpelledNote s = spell(note, fifths);
    QCOMPARE(s.step, step);
    QCOMPARE(s.alteration, alteration);
    QCOMPARE(int(s.shown), shown);
}

void TestStaff::keySignatures_data()
{
    QTest::addColumn<int>("tonic");
    QTest::addColumn<bool>("minor");
    QTest::addColumn<int>("fifths");
    QTest::newRow("C major") << 0 << false << 0;
    QTest::newRow("A minor") << 9 << true << 0;
    QTest::newRow("G major") << 7 << false << 1;
    QTest::newRow("E minor") << 4 << true << 1;
    QTest::newRow("F major") << 5 << false << -1;
    QTest::newRow("D minor") << 2 << true << -1;
    QTest::newRow("Eb major") << 3 << false << -3;
    QTest::newRow("C minor") << 0 << true << -3;
    QTest::newRow("B major") << 11 << false << 5;
    QTest::newRow("F# major") << 6 << false << 6;
    QTest::newRow("Db major") << 1 << false << -5;
}

void TestStaff::keySignatures()
{
    QFETCH(int, tonic);
    QFETCH(bool, minor);
    QFETCH(int, fifths);
    QCOMPARE(keyFifths(tonic, minor), fifths);
    // The signature alters as many letters, all one way.
    const std::array<int, 7> altered = signatureAlterations(fifths);
    int count = 0;
    for (int a : altered) {
        QVERIFY(a == 0 || a == (fifths > 0 ? 1 : -1));
        count += a != 0;
    }
    QCOMPARE(count, std::abs(fifths));
    // Every note of the key's scale is written without an accidental.
    const std::array<int, 7> scale = minor ? std::array<int, 7>{0, 2, 3, 5, 7, 8, 10}
                                           : std::array<int, 7>{0, 2, 4, 5, 7, 9, 11};
    for (int degree : scale)
        QCOMPARE(int(spell(60 + tonic + degree, fifths).shown), int(SpelledNote::Shown::None));
}

// Rendered: the staff's lines found in the picture, and each note's head drawn, dark, on
// the line or in the space where its pitch is written.
void TestStaff::headsStandOnTheirLinesAndSpaces_data()
{
    QTest::addColumn<QList<int>>("chord");
    QTest::addColumn<int>("lines");          // five for one staff, ten for both
    QTest::addColumn<QList<double>>("where"); // each head, in gaps below the top line
    // The treble staff: F5 is its top line, E4 its bottom one; C4 a ledger line below.
    QTest::newRow("E4 G4 B4 on the treble's lines")
        << QList<int>{64, 67, 71} << 5 << QList<double>{4, 3, 2};
    QTest::newRow("F4 A4 C5 in its spaces")
        << QList<int>{65, 69, 72} << 5 << QList<double>{3.5, 2.5, 1.5};
    QTest::newRow("middle C on a ledger line, G5 over the top")
        << QList<int>{60, 79} << 5 << QList<double>{5, -0.5};
    // The bass staff alone: A3 its top line, G2 its bottom one.
    QTest::newRow("G2 B2 D3 F3 on the bass's lines")
        << QList<int>{43, 47, 50, 53} << 5 << QList<double>{4, 3, 2, 1};
    // Both staves: C3 in the bass's second space from the top, E4 on the treble's bottom.
    QTest::newRow("C3 and E4 on a grand staff") << QList<int>{48, 64} << 10
                                                << QList<double>{6 + 2.5, 4};
}

void TestStaff::headsStandOnTheirLinesAndSpaces()
{
    QFETCH(QList<int>, chord);
    QFETCH(int, lines);
    QFETCH(QList<double>, where);
    StaffView staff;
    staff.resize(400, 160);
    staff.show(StaffContent{{std::vector<int>(chord.begin(), chord.end())}, {}, 0});
    const QImage image = rendered(staff);
    const QList<double> found = staffLines(image);
    QCOMPARE(found.size(), lines);
    const double gap = found[1] - found[0];
    for (int n = 0; n < chord.size(); ++n) {
        const QRectF head = staff.headRect(0, n);
        QVERIFY(!head.isEmpty());
        const QPoint centre = head.center().toPoint();
        QVERIFY2(qGray(image.pixel(centre)) < 100, qPrintable(QStringLiteral("note %1").arg(n)));
        // Positions count from the treble's top line, the bass staff six gaps lower.
        const double expected = found[0] + where[n] * gap;
        QVERIFY2(std::abs(head.center().y() - expected) <= 1.5,
                 qPrintable(QStringLiteral("note %1 at %2, the staff has it at %3")
                                .arg(chord[n])
                                .arg(head.center().y())
                                .arg(expected)));
    }
}

void TestStaff::aWrongAnswerStandsBesideInItsColour()
{
    StaffView staff;
    staff.resize(400, 160);
    staff.show(StaffContent{{{60, 64, 67}}, {{60, 63, 67}}, 0});
    const QImage image = rendered(staff);
    const QRectF asked = staff.headRect(0, 1);
    const QRectF answered = staff.headRect(1, 1);
    QVERIFY(answered.left() > asked.right());
    // Without a key black keys are sharps, as the program names them: the answer's D#
    // stands a step under the E, its head red.
    QVERIFY(std::abs(answered.center().y() - (asked.center().y() + answered.height() / 2)) < 0.5);
    const QColor askedInk = image.pixelColor(asked.center().toPoint());
    const QColor answeredInk = image.pixelColor(answered.center().toPoint());
    QVERIFY2(askedInk.red() < 100 && askedInk.green() < 100, qPrintable(askedInk.name()));
    QVERIFY2(answeredInk.red() > 150 && answeredInk.green() < 100, qPrintable(answeredInk.name()));
    QCOMPARE(staff.accessibleDescription(), QStringLiteral("C E G"));
}

QTEST_MAIN(TestStaff)
#include "tst_staff.moc"
