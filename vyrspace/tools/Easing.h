#pragma once
// Penner easing equations in the (t, b, c, d) form: t the time elapsed, b the start
// value, c the total change, d the duration. Every function gives b at t = 0 and b + c
// at t = d (Back and Elastic overshoot in between; Elastic In and InOut start at b plus
// a residue of at most c·2⁻¹⁰).
//
// VyrEasing computes in float, Easing in double (the easing type of the tweens); both
// share the formulas below. A zero duration means the change is already complete: every
// function then returns b + c instead of dividing by zero.

#include <cmath>
#include <numbers>

namespace VyrSpace {

template <class Real>
class EasingOf {
public:
    static Real Linear(Real t, Real b, Real c, Real d) { return Eased<LinearShape>(t, b, c, d); }

    static Real ExpoEaseOut(Real t, Real b, Real c, Real d) { return Eased<Out<Expo>>(t, b, c, d); }
    static Real ExpoEaseIn(Real t, Real b, Real c, Real d) { return Eased<In<Expo>>(t, b, c, d); }
    static Real ExpoEaseInOut(Real t, Real b, Real c, Real d) { return Eased<InOut<Expo>>(t, b, c, d); }
    static Real ExpoEaseOutIn(Real t, Real b, Real c, Real d) { return Eased<OutIn<Expo>>(t, b, c, d); }

    static Real CircEaseOut(Real t, Real b, Real c, Real d) { return Eased<Out<Circ>>(t, b, c, d); }
    static Real CircEaseIn(Real t, Real b, Real c, Real d) { return Eased<In<Circ>>(t, b, c, d); }
    static Real CircEaseInOut(Real t, Real b, Real c, Real d) { return Eased<InOut<Circ>>(t, b, c, d); }
    static Real CircEaseOutIn(Real t, Real b, Real c, Real d) { return Eased<OutIn<Circ>>(t, b, c, d); }

    static Real QuadEaseOut(Real t, Real b, Real c, Real d) { return Eased<Out<Quad>>(t, b, c, d); }
    static Real QuadEaseIn(Real t, Real b, Real c, Real d) { return Eased<In<Quad>>(t, b, c, d); }
    static Real QuadEaseInOut(Real t, Real b, Real c, Real d) { return Eased<InOut<Quad>>(t, b, c, d); }
    static Real QuadEaseOutIn(Real t, Real b, Real c, Real d) { return Eased<OutIn<Quad>>(t, b, c, d); }

    static Real SineEaseOut(Real t, Real b, Real c, Real d) { return Eased<Out<Sine>>(t, b, c, d); }
    static Real SineEaseIn(Real t, Real b, Real c, Real d) { return Eased<In<Sine>>(t, b, c, d); }
    // Rises like a sine ease-out, then like a sine ease-in: the same curve as SineEaseOutIn.
    static Real SineEaseInOut(Real t, Real b, Real c, Real d) { return Eased<OutIn<Sine>>(t, b, c, d); }
    static Real SineEaseOutIn(Real t, Real b, Real c, Real d) { return Eased<OutIn<Sine>>(t, b, c, d); }

    static Real CubicEaseOut(Real t, Real b, Real c, Real d) { return Eased<Out<Cubic>>(t, b, c, d); }
    static Real CubicEaseIn(Real t, Real b, Real c, Real d) { return Eased<In<Cubic>>(t, b, c, d); }
    static Real CubicEaseInOut(Real t, Real b, Real c, Real d) { return Eased<InOut<Cubic>>(t, b, c, d); }
    static Real CubicEaseOutIn(Real t, Real b, Real c, Real d) { return Eased<OutIn<Cubic>>(t, b, c, d); }

    static Real QuartEaseOut(Real t, Real b, Real c, Real d) { return Eased<Out<Quart>>(t, b, c, d); }
    static Real QuartEaseIn(Real t, Real b, Real c, Real d) { return Eased<In<Quart>>(t, b, c, d); }
    static Real QuartEaseInOut(Real t, Real b, Real c, Real d) { return Eased<InOut<Quart>>(t, b, c, d); }
    static Real QuartEaseOutIn(Real t, Real b, Real c, Real d) { return Eased<OutIn<Quart>>(t, b, c, d); }

    static Real QuintEaseOut(Real t, Real b, Real c, Real d) { return Eased<Out<Quint>>(t, b, c, d); }
    static Real QuintEaseIn(Real t, Real b, Real c, Real d) { return Eased<In<Quint>>(t, b, c, d); }
    static Real QuintEaseInOut(Real t, Real b, Real c, Real d) { return Eased<InOut<Quint>>(t, b, c, d); }
    static Real QuintEaseOutIn(Real t, Real b, Real c, Real d) { return Eased<OutIn<Quint>>(t, b, c, d); }

    static Real ElasticEaseOut(Real t, Real b, Real c, Real d) { return Eased<Out<Elastic>>(t, b, c, d); }
    static Real ElasticEaseIn(Real t, Real b, Real c, Real d) { return Eased<In<Elastic>>(t, b, c, d); }
    static Real ElasticEaseInOut(Real t, Real b, Real c, Real d) { return Eased<ElasticInOut>(t, b, c, d); }
    static Real ElasticEaseOutIn(Real t, Real b, Real c, Real d) { return Eased<OutIn<Elastic>>(t, b, c, d); }

    static Real BounceEaseOut(Real t, Real b, Real c, Real d) { return Eased<Out<Bounce>>(t, b, c, d); }
    static Real BounceEaseIn(Real t, Real b, Real c, Real d) { return Eased<In<Bounce>>(t, b, c, d); }
    static Real BounceEaseInOut(Real t, Real b, Real c, Real d) { return Eased<InOut<Bounce>>(t, b, c, d); }
    static Real BounceEaseOutIn(Real t, Real b, Real c, Real d) { return Eased<OutIn<Bounce>>(t, b, c, d); }

    static Real BackEaseOut(Real t, Real b, Real c, Real d) { return Eased<Out<Back>>(t, b, c, d); }
    static Real BackEaseIn(Real t, Real b, Real c, Real d) { return Eased<In<Back>>(t, b, c, d); }
    static Real BackEaseInOut(Real t, Real b, Real c, Real d) { return Eased<BackInOut>(t, b, c, d); }
    static Real BackEaseOutIn(Real t, Real b, Real c, Real d) { return Eased<OutIn<Back>>(t, b, c, d); }

private:
    // Each family is written over the progress x = t / d with b = 0 and c = 1; the public
    // functions scale the result. In and Out are the family's own; InOut runs In over the
    // first half and Out over the second, OutIn the other way round.
    static constexpr Real PI = std::numbers::pi_v<Real>;
    static constexpr Real HALF = Real(0.5);

    template <class Shape>
    static Real Eased(Real t, Real b, Real c, Real d) {
        if (d == 0) return b + c;
        return b + c * Shape::At(t / d);
    }

    static Real Pow2(Real exponent) { return std::pow(Real(2), exponent); }

    struct LinearShape {
        static Real At(Real x) { return x; }
    };
    template <class Family>
    struct In {
        static Real At(Real x) { return Family::In(x); }
    };
    template <class Family>
    struct Out {
        static Real At(Real x) { return Family::Out(x); }
    };
    template <class Family>
    struct InOut {
        static Real At(Real x) {
            Real y = 2 * x;
            if (y < 1) return HALF * Family::In(y);
            return HALF + HALF * Family::Out(y - 1);
        }
    };
    template <class Family>
    struct OutIn {
        static Real At(Real x) {
            if (x < HALF) return HALF * Family::Out(2 * x);
            return HALF + HALF * Family::In(2 * x - 1);
        }
    };

    struct Quad {
        static Real In(Real x) { return x * x; }
        static Real Out(Real x) { return -x * (x - 2); }
    };
    struct Cubic {
        static Real In(Real x) { return x * x * x; }
        static Real Out(Real x) {
            Real u = x - 1;
            return u * u * u + 1;
        }
    };
    struct Quart {
        static Real In(Real x) { return x * x * x * x; }
        static Real Out(Real x) {
            Real u = x - 1;
            return -(u * u * u * u - 1);
        }
    };
    struct Quint {
        static Real In(Real x) { return x * x * x * x * x; }
        static Real Out(Real x) {
            Real u = x - 1;
            return u * u * u * u * u + 1;
        }
    };
    struct Sine {
        static Real In(Real x) { return 1 - std::cos(x * (PI / 2)); }
        static Real Out(Real x) { return std::sin(x * (PI / 2)); }
    };
    // The exact end points are the only special cases; in between 2 is raised to the power.
    struct Expo {
        static Real In(Real x) { return x == 0 ? Real(0) : Pow2(10 * (x - 1)); }
        static Real Out(Real x) { return x == 1 ? Real(1) : 1 - Pow2(-10 * x); }
    };
    // Past the ends the square root would be of a negative number; it is held at 0 there.
    struct Circ {
        static Real In(Real x) { return -(std::sqrt(Root(1 - x * x)) - 1); }
        static Real Out(Real x) {
            Real u = x - 1;
            return std::sqrt(Root(1 - u * u));
        }
        static Real Root(Real value) { return value < 0 ? Real(0) : value; }
    };
    // Period p = 0.3 of the duration and phase s = p / 4, both written here as fractions of it.
    struct Elastic {
        static constexpr Real PERIOD = Real(0.3);
        static constexpr Real PHASE = PERIOD / 4;
        static Real In(Real x) {
            if (x == 1) return 1;
            Real u = x - 1;
            return -Pow2(10 * u) * std::sin((u - PHASE) * (2 * PI) / PERIOD);
        }
        static Real Out(Real x) {
            if (x == 1) return 1;
            return 1 + Pow2(-10 * x) * std::sin((x - PHASE) * (2 * PI) / PERIOD);
        }
    };
    // InOut swings over a longer period (0.45 of the duration).
    struct ElasticInOut {
        static constexpr Real PERIOD = Real(0.45);
        static constexpr Real PHASE = PERIOD / 4;
        static Real At(Real x) {
            Real y = 2 * x;
            if (y == 2) return 1;
            Real u = y - 1;
            Real wave = std::sin((u - PHASE) * (2 * PI) / PERIOD);
            if (y < 1) return -HALF * Pow2(10 * u) * wave;
            return 1 + HALF * Pow2(-10 * u) * wave;
        }
    };
    struct Bounce {
        static Real In(Real x) { return 1 - Out(1 - x); }
        static Real Out(Real x) {
            constexpr Real K = Real(7.5625);
            constexpr Real W = Real(2.75);
            if (x < 1 / W) return K * x * x;
            if (x < 2 / W) return Parabola(x - Real(1.5) / W, Real(0.75));
            if (x < Real(2.5) / W) return Parabola(x - Real(2.25) / W, Real(0.9375));
            return Parabola(x - Real(2.625) / W, Real(0.984375));
        }
        static Real Parabola(Real u, Real top) { return Real(7.5625) * u * u + top; }
    };
    struct Back {
        static constexpr Real S = Real(1.70158);
        static Real In(Real x) { return x * x * ((S + 1) * x - S); }
        static Real Out(Real x) {
            Real u = x - 1;
            return u * u * ((S + 1) * u + S) + 1;
        }
    };
    // InOut overshoots further: s' = 1.70158 × 1.525.
    struct BackInOut {
        static constexpr Real S = Real(2.5949095);
        static Real At(Real x) {
            Real y = 2 * x;
            if (y < 1) return HALF * y * y * ((S + 1) * y - S);
            Real u = y - 2;
            return HALF * (u * u * ((S + 1) * u + S) + 2);
        }
    };
};

// Single precision, for positions and progress on screen.
using VyrEasing = EasingOf<float>;
// Double precision; the tweens take functions of this shape.
using Easing = EasingOf<double>;

}  // namespace VyrSpace
