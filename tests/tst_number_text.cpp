// The field conversions, under whatever locale COILAB_TEST_LOCALE pins.
#include "numbers/double_chars.h"
#include "numbers/number_text.h"
#include "support/locale_pin.h"

#include <QtTest/QtTest>

#include <cerrno>
#include <cmath>
#include <limits>

using namespace coilab;

// Each foo_data slot fills a table of named rows, and the matching foo slot runs once per row,
// fetching the columns by name and type through QFETCH, so the names and types in the two halves
// must agree.
class NumberTextTest : public QObject {
    Q_OBJECT
private slots:
    // Runs once before any other slot, so every row below is checked under the pinned locale, and
    // the rows expect only a full stop as decimal separator.
    void initTestCase() { test::PinLocaleFromEnvironment(); }

    // ParseNumber reads the longest leading decimal number after blanks and gives 0 when there is
    // none, so a comma ends what is read: "0,5" gives 0 and "1,5" gives 1.
    void parseNumber_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<double>("expected");
        const double inf = std::numeric_limits<double>::infinity();
        QTest::newRow("comma ends the number") << QByteArray("0,5") << 0.0;
        QTest::newRow("comma after digits") << QByteArray("1,5") << 1.0;
        QTest::newRow("leading blanks, unit after") << QByteArray("  2.5 mm") << 2.5;
        QTest::newRow("tab and newline blanks") << QByteArray("\t\n7") << 7.0;
        QTest::newRow("exponent") << QByteArray("1e3") << 1000.0;
        QTest::newRow("exponent with sign") << QByteArray("25E-1") << 2.5;
        // "3e" and "3e+x" both give 3, so an exponent letter or sign with no digits after it is
        // left unread and does not spoil the number before it.
        QTest::newRow("exponent without digits") << QByteArray("3e") << 3.0;
        QTest::newRow("exponent sign without digits") << QByteArray("3e+x") << 3.0;
        QTest::newRow("negative") << QByteArray("-3") << -3.0;
        QTest::newRow("plus sign") << QByteArray("+4.25") << 4.25;
        QTest::newRow("empty") << QByteArray("") << 0.0;
        QTest::newRow("letters") << QByteArray("abc") << 0.0;
        QTest::newRow("lone full stop") << QByteArray(".") << 0.0;
        QTest::newRow("lone sign") << QByteArray("-") << 0.0;
        QTest::newRow("fraction only") << QByteArray(".5") << 0.5;
        QTest::newRow("trailing full stop") << QByteArray("5.") << 5.0;
        // inf, nan and hexadecimal are not read; "0x10" gives 0 because reading stops at the x
        // after the leading 0.
        QTest::newRow("inf is not a number here") << QByteArray("inf") << 0.0;
        QTest::newRow("nan is not a number here") << QByteArray("nan") << 0.0;
        QTest::newRow("hex stops at the x") << QByteArray("0x10") << 0.0;
        // Overflow gives infinity with its sign, whether it comes from the exponent or from 400
        // nines; a value below the smallest subnormal gives zero.
        QTest::newRow("overflow") << QByteArray("1e400") << inf;
        QTest::newRow("negative overflow") << QByteArray("-1e400") << -inf;
        QTest::newRow("overflow by digits") << QByteArray(std::string(400, '9').c_str()) << inf;
        QTest::newRow("underflow") << QByteArray("1e-400") << 0.0;
        QTest::newRow("underflow by fraction") << QByteArray("0.000000001e-320") << 0.0;
        // An exponent too long for any integer type must still give infinity, and a zero mantissa
        // stays zero whatever its exponent.
        QTest::newRow("huge exponent digits") << QByteArray("1e99999999999999999999") << inf;
        QTest::newRow("zero with huge exponent") << QByteArray("0e99999") << 0.0;
        QTest::newRow("three decimals kept") << QByteArray("12.346") << 12.346;
        // 4e-320 is subnormal and must come back as the nearest double, not as zero.
        QTest::newRow("subnormal") << QByteArray("4e-320") << 4e-320;
    }
    void parseNumber()
    {
        QFETCH(QByteArray, text);
        QFETCH(double, expected);
        const double value = ParseNumber(text.toStdString());
        // exact: the same double the C library gives, not merely a close one
        QVERIFY2(value == expected, qPrintable(QString::number(value, 'g', 17)));
        // == cannot tell -0.0 from 0.0, so the sign bits are compared as well, and every zero row,
        // underflow included, must give +0.0.
        QCOMPARE(std::signbit(value), std::signbit(expected));
    }

    // Out-of-range text gives 0, not the nearest limit; both edges of the 32-bit range are
    // checked, with 2147483647 and -2147483648 read and one step past either giving 0.
    void parseInteger_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<int>("expected");
        QTest::newRow("empty") << QByteArray("") << 0;
        QTest::newRow("letters") << QByteArray("abc") << 0;
        QTest::newRow("negative") << QByteArray("-5") << -5;
        QTest::newRow("blanks") << QByteArray("   100") << 100;
        QTest::newRow("too large") << QByteArray("99999999999") << 0;
        QTest::newRow("largest") << QByteArray("2147483647") << 2147483647;
        QTest::newRow("just above") << QByteArray("2147483648") << 0;
        // The limit is written through a long long literal, because 2147483648 alone does not fit
        // an int.
        QTest::newRow("smallest") << QByteArray("-2147483648") << int(-2147483648LL);
        QTest::newRow("just below") << QByteArray("-2147483649") << 0;
        QTest::newRow("digits then letters") << QByteArray("12abc") << 12;
        QTest::newRow("decimals ignored") << QByteArray("12.5") << 12;
        QTest::newRow("lone minus") << QByteArray("-") << 0;
        // Leading zeros do not count toward overflow: 22 digits standing for 42 still give 42.
        QTest::newRow("many leading zeros") << QByteArray("0000000000000000000042") << 42;
    }
    void parseInteger()
    {
        QFETCH(QByteArray, text);
        QFETCH(int, expected);
        QCOMPARE(ParseInteger(text.toStdString()), expected);
    }

    // FormatNumber writes three decimals with a full stop, with no grouping and no exponent, and
    // gives an empty string for infinities and NaN.
    void formatNumber_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("expected");
        QTest::newRow("one third") << 1.0 / 3 << "0.333";
        QTest::newRow("two thirds") << 2.0 / 3 << "0.667";
        QTest::newRow("rounded") << 1234.5678 << "1234.568";
        QTest::newRow("negative") << -1.5 << "-1.500";
        QTest::newRow("zero") << 0.0 << "0.000";
        QTest::newRow("no thousands separator") << 1500000.25 << "1500000.250";
        QTest::newRow("no exponent") << 1e20 << "100000000000000000000.000";
        QTest::newRow("tie below representable") << 0.0005 << "0.001";
        // 2.0625 is exactly representable, so it is a true tie between 2.062 and 2.063, and the
        // expected 2.062 shows that ties go to the even digit.
        QTest::newRow("binary tie") << 2.0625 << "2.062";
        QTest::newRow("infinity") << std::numeric_limits<double>::infinity() << "";
        QTest::newRow("minus infinity") << -std::numeric_limits<double>::infinity() << "";
        QTest::newRow("not a number") << std::numeric_limits<double>::quiet_NaN() << "";
    }
    void formatNumber()
    {
        QFETCH(double, value);
        QFETCH(QString, expected);
        QCOMPARE(QString::fromStdString(FormatNumber(value)), expected);
    }

    // The conversions agree with the C library's own in the classic locale.
    void agreesWithCLibrary()
    {
        // Called with nullptr, setlocale only queries. The text it returns may change with later
        // setlocale calls, so it is copied into restore, with "C" used when the query fails.
        const char* saved = std::setlocale(LC_NUMERIC, nullptr);
        const std::string restore = saved ? saved : "C";
        // 999999.9995 tests rounding at the third decimal, where the stored double decides the
        // direction; the last text is the largest finite double.
        const char* texts[] = {"0.1", "143.68", "766.5874", "1e-5", "3.14159265358979", "2.5e10", "0.0625", "999999.9995", "1.7976931348623157e308", "-0.0001"};
        for (const char* t : texts) {
            // atof and snprintf follow LC_NUMERIC, so the reference values are made in the classic
            // locale. The pinned locale comes back before the code under test runs, and that code
            // must match the references under it.
            std::setlocale(LC_NUMERIC, "C");
            const double expected = std::atof(t);
            // The largest double printed with "%.3f" has 309 integer digits plus sign, point and
            // three decimals, which fits in 400 bytes.
            char printed[400];
            std::snprintf(printed, sizeof printed, "%.3f", expected);
            std::setlocale(LC_NUMERIC, restore.c_str());
            QVERIFY2(ParseNumber(t) == expected, t);
            QCOMPARE(QString::fromStdString(FormatNumber(expected)), QString::fromLatin1(printed));
        }
    }

    void formatFixedSixDecimals()
    {
        // FormatFixed takes the decimal count: 6 turns -147.4002641 into -147.400264. The smallest
        // int is written as -2147483647 - 1 so that it stays an int expression.
        QCOMPARE(QString::fromStdString(FormatFixed(-147.4002641, 6)), QStringLiteral("-147.400264"));
        QCOMPARE(QString::fromStdString(FormatInteger(-2147483647 - 1)), QStringLiteral("-2147483648"));
    }

    // What the reading rules take of a text, for the mark on a field read only in part.
    void readings_data()
    {
        // A Reading pairs the value taken with a flag that is true only when the whole text,
        // blanks around it included, was used; empty text counts as whole, but blanks alone do
        // not.
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<bool>("whole");  // Turns' rule instead of the number rule
        QTest::addColumn<double>("value");
        QTest::addColumn<bool>("entire");
        QTest::newRow("decimal comma") << QByteArray("1,5") << false << 1.0 << false;
        QTest::newRow("clean") << QByteArray("1.5") << false << 1.5 << true;
        QTest::newRow("blanks around") << QByteArray("  2.5 \t") << false << 2.5 << true;
        QTest::newRow("empty") << QByteArray("") << false << 0.0 << true;
        QTest::newRow("blanks alone") << QByteArray("   ") << false << 0.0 << false;
        QTest::newRow("letters") << QByteArray("abc") << false << 0.0 << false;
        QTest::newRow("unit after") << QByteArray("30 mm") << false << 30.0 << false;
        QTest::newRow("exponent") << QByteArray("1e3") << false << 1000.0 << true;
        QTest::newRow("lone exponent letter") << QByteArray("3e") << false << 3.0 << false;
        // The integer reader takes only an optional minus and digits: a fraction leaves the flag
        // false, "+3" reads as 0 and not whole, and text past 32 bits reads as 0 and not whole.
        QTest::newRow("turns with a fraction") << QByteArray("12.5") << true << 12.0 << false;
        QTest::newRow("turns clean") << QByteArray(" 100 ") << true << 100.0 << true;
        QTest::newRow("turns negative") << QByteArray("-3") << true << -3.0 << true;
        QTest::newRow("turns plus sign") << QByteArray("+3") << true << 0.0 << false;
        QTest::newRow("turns zero") << QByteArray("000") << true << 0.0 << true;
        QTest::newRow("turns past 32 bits") << QByteArray("99999999999") << true << 0.0 << false;
        QTest::newRow("turns lowest") << QByteArray("-2147483648") << true << -2147483648.0 << true;
        QTest::newRow("turns empty") << QByteArray("") << true << 0.0 << true;
    }
    void readings()
    {
        QFETCH(QByteArray, text);
        QFETCH(bool, whole);
        QFETCH(double, value);
        QFETCH(bool, entire);
        // The whole column picks the reader, and r.whole is the mark that is compared with entire.
        const Reading r = whole ? ReadIntegerText(text.toStdString()) : ReadNumberText(text.toStdString());
        QCOMPARE(r.value, value);
        QCOMPARE(r.whole, entire);
    }

    // FormatShortest writes printf %g-style exponents of at least two digits, such as 1e-07 and
    // 1e+300.
    void shortestText_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("text");
        QTest::newRow("whole") << 1.0 << "1";
        QTest::newRow("fraction") << 2.5 << "2.5";
        QTest::newRow("negative") << -0.05 << "-0.05";
        QTest::newRow("small") << 1e-7 << "1e-07";
        QTest::newRow("large") << 1e300 << "1e+300";
    }
    void shortestText()
    {
        QFETCH(double, value);
        QFETCH(QString, text);
        QCOMPARE(QString::fromStdString(FormatShortest(value)), text);  // never a decimal comma
    }

    // The texts <charconv> writes (C++17 [charconv.to.chars]), from the pair the
    // engine uses and from its printf-based stand-in for libraries without
    // floating-point <charconv>: the digits are the doubles' exact decimal values.
    void doubleChars_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<int>("notation");  // Notation
        QTest::addColumn<int>("precision");
        QTest::addColumn<QString>("text");
        // Notation values travel through the table as int and are cast back in doubleChars; a
        // precision of -1 means the shortest text.
        const int general = static_cast<int>(Notation::General);
        const int fixed = static_cast<int>(Notation::Fixed);
        const int scientific = static_cast<int>(Notation::Scientific);
        QTest::newRow("one") << 1.0 << general << -1 << "1";
        QTest::newRow("tenth") << 0.1 << general << -1 << "0.1";
        QTest::newRow("negative zero") << -0.0 << general << -1 << "-0";
        // General notation picks whichever of fixed or scientific is shorter, and fixed on a tie,
        // as the 2^60 and 2^70 rows show.
        QTest::newRow("1e22 shorter with exponent") << 1e22 << general << -1 << "1e+22";
        QTest::newRow("1e23 not exact") << 1e23 << general << -1 << "1e+23";
        QTest::newRow("smallest subnormal") << 5e-324 << general << -1 << "5e-324";
        QTest::newRow("largest") << 1.7976931348623157e308 << general << -1 << "1.7976931348623157e+308";
        // a power of two, whose nearest 16 digits (..630) read back as its neighbour below
        QTest::newRow("2^-791 above the nearest") << 7.6784476871456305e-239 << general << -1 << "7.678447687145631e-239";
        QTest::newRow("2^60 fixed is no longer") << 1152921504606846976.0 << general << -1 << "1152921504606846976";
        QTest::newRow("2^70 tie goes to fixed") << 1180591620717411303424.0 << general << -1 << "1180591620717411303424";
        QTest::newRow("fixed fraction") << 143.68 << fixed << -1 << "143.68";
        QTest::newRow("fixed small") << 1e-7 << fixed << -1 << "0.0000001";
        // With no precision, fixed notation prints integers beyond 2^53 with their exact stored
        // digits, not the shortest digits that read back.
        QTest::newRow("fixed integer beyond 2^53 exact") << 1.2345e22 << fixed << -1 << "12344999999999999737856";
        QTest::newRow("fixed 1e22") << 1e22 << fixed << -1 << "10000000000000000000000";
        QTest::newRow("scientific shortest") << 1250.0 << scientific << -1 << "1.25e+03";
        QTest::newRow("three decimals") << 143.68 << fixed << 3 << "143.680";
        // With a precision, rounding works on the double's exact value: 0.125 is an exact tie and
        // goes to the even 0.12, while 2.675 is stored just below and gives 2.67.
        QTest::newRow("exact tie to even 0.125") << 0.125 << fixed << 2 << "0.12";
        QTest::newRow("2.675 lies below") << 2.675 << fixed << 2 << "2.67";
        QTest::newRow("half to even 0.5") << 0.5 << fixed << 0 << "0";
        QTest::newRow("half to even 2.5") << 2.5 << fixed << 0 << "2";
        QTest::newRow("half 1.5 up") << 1.5 << fixed << 0 << "2";
        // A negative value that rounds to zero keeps its minus sign.
        QTest::newRow("negative rounds to zero") << -0.0004 << fixed << 3 << "-0.000";
        QTest::newRow("twelve digits") << 1.0 / 3 << scientific << 11 << "3.33333333333e-01";
        QTest::newRow("infinity") << -std::numeric_limits<double>::infinity() << general << -1 << "-inf";
    }
    void doubleChars()
    {
        QFETCH(double, value);
        QFETCH(int, notation);
        QFETCH(int, precision);
        QFETCH(QString, text);
        const auto n = static_cast<Notation>(notation);
        QCOMPARE(QString::fromStdString(WriteDoubleChars(value, n, precision)), text);
        // The engine's writer and the portable one must give the same text for each row.
        QCOMPARE(QString::fromStdString(portable::WriteDoubleChars(value, n, precision)), text);
    }

    // std::from_chars's answers (C++17 [charconv.from.chars]): what is read, how
    // far, and which values are out of range.
    void readDoubleChars_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<int>("error");  // 0, EINVAL or ERANGE
        QTest::addColumn<int>("used");
        QTest::addColumn<double>("value");  // when read
        QTest::newRow("decimal") << QByteArray("0.1") << 0 << 3 << 0.1;
        QTest::newRow("no leading digit") << QByteArray(".5") << 0 << 2 << 0.5;
        QTest::newRow("no trailing digit") << QByteArray("5.") << 0 << 2 << 5.0;
        QTest::newRow("exponent") << QByteArray("1.5E3") << 0 << 5 << 1500.0;
        QTest::newRow("stops at letters") << QByteArray("1.5abc") << 0 << 3 << 1.5;
        QTest::newRow("exponent without digits") << QByteArray("1e+") << 0 << 1 << 1.0;
        QTest::newRow("no hexadecimal") << QByteArray("0x10") << 0 << 1 << 0.0;
        QTest::newRow("zeros to any power") << QByteArray("0e999999") << 0 << 8 << 0.0;
        // 3e-324 lies above half the smallest subnormal and rounds up to it, while 2e-324 lies
        // below it and is out of range.
        QTest::newRow("subnormal rounds up") << QByteArray("3e-324") << 0 << 6 << 5e-324;
        QTest::newRow("largest") << QByteArray("1.7976931348623157e308") << 0 << 22 << 1.7976931348623157e308;
        // Unlike ParseNumber, these readers reject a leading plus with EINVAL.
        QTest::newRow("no plus") << QByteArray("+1") << int(EINVAL) << 0 << 0.0;
        QTest::newRow("no number") << QByteArray("e5") << int(EINVAL) << 0 << 0.0;
        QTest::newRow("empty") << QByteArray("") << int(EINVAL) << 0 << 0.0;
        // Out-of-range text gives ERANGE but still reports how far the number ran, and the target
        // keeps its old value.
        QTest::newRow("beyond a double") << QByteArray("1.8e308") << int(ERANGE) << 7 << 0.0;
        QTest::newRow("far beyond, negative") << QByteArray("-1e400") << int(ERANGE) << 6 << 0.0;
        QTest::newRow("below the smallest") << QByteArray("2e-324") << int(ERANGE) << 6 << 0.0;
        QTest::newRow("far below") << QByteArray("1e-400") << int(ERANGE) << 6 << 0.0;
    }
    void readDoubleChars()
    {
        QFETCH(QByteArray, text);
        QFETCH(int, error);
        QFETCH(int, used);
        QFETCH(double, value);
        using Reader = std::from_chars_result (*)(const char*, const char*, double&);
        for (const Reader read : {Reader(&ReadDoubleChars), Reader(&portable::ReadDoubleChars)}) {
            // The -7 shows whether the reader wrote to its target: it must stay unless the error
            // is 0.
            double got = -7;  // left alone unless read
            const std::from_chars_result r = read(text.constData(), text.constData() + text.size(), got);
            QCOMPARE(static_cast<int>(r.ec), error);
            // Only rows that read a number or ran out of range check how many characters were
            // used.
            if (error != int(EINVAL))
                QCOMPARE(r.ptr - text.constData(), used);
            QCOMPARE(got, error == 0 ? value : -7.0);
        }
    }
};

// QTEST_GUILESS_MAIN supplies a main that runs every slot under a QCoreApplication; the moc
// include builds the meta-object that a Q_OBJECT class declared in a .cpp file needs.
QTEST_GUILESS_MAIN(NumberTextTest)
#include "tst_number_text.moc"
