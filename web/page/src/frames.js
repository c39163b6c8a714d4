// How many of the simulation's ticks a frame runs: the timer's ticks that fell due since the
// last frame at its interval, the remainder carried to the next frame. After a long pause (a
// slow computer, a frame the browser skipped) the run does not race to catch up: at most
// MaxCatchUpTicks ticks a frame, and the rest of the lost time is dropped, as a window's timer
// drops the ticks it missed.

export const MaxCatchUpTicks = 8;

export function ticksDue(carried, elapsed, interval, cap = MaxCatchUpTicks) {
  const budget = carried + Math.max(0, elapsed);
  const due = Math.floor(budget / interval);
  if (due > cap) return { ticks: cap, carried: 0 };
  return { ticks: due, carried: budget - due * interval };
}
