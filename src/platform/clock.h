#pragma once
// The computer's clock as this program sees it: true UTC from the system (the
// kernel keeps it; the host's TZ never enters), plus a shift that moves only
// this program's view of it (the host clock is never changed). The zone the
// program assumes the clock keeps is added by the reader of the clock.
namespace korvalis {

// A UTC date and time of day.
struct ClockReading {
    int year = 2000, month = 1, day = 1;
    double seconds = 0.0;  // since midnight UTC, with a fraction
    bool operator==(const ClockReading&) const = default;
};

class Clock {
public:
    virtual ~Clock() = default;
    virtual ClockReading now() const = 0;
    // Moves this program's view of the clock by a number of seconds (across
    // midnight the date moves with it).
    virtual void shift(double seconds) = 0;
    // Sets this program's view of the clock to a UTC date and time.
    virtual void set(const ClockReading& when) = 0;
};

// Days since 1970-01-01 of a proleptic Gregorian date, and back.
long days_from_civil(int year, int month, int day);
ClockReading civil_from_days(long days, double seconds);

// The Julian Date of 1970-01-01 0h, day 0 of days_from_civil.
inline constexpr double unix_epoch_jd = 2440587.5;
// The proleptic Gregorian date of the day a Julian Date falls in (0h of it).
ClockReading civil_date_of_julian_date(double jd);

class SystemClock : public Clock {
public:
    ClockReading now() const override;
    void shift(double seconds) override { offset_ += seconds; }
    void set(const ClockReading& when) override;
    double offset() const { return offset_; }

private:
    double offset_ = 0.0;
};

// A clock for tests that stands still until told to move.
class FakeClock : public Clock {
public:
    explicit FakeClock(ClockReading start = {1991, 4, 22, 43200.0}) : now_(start) {}
    ClockReading now() const override { return now_; }
    void shift(double seconds) override { advance(seconds); }
    void set(const ClockReading& when) override { now_ = when; }
    void advance(double seconds);

private:
    ClockReading now_;
};

}  // namespace korvalis
