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

// How often a running simulation shows a picture: every tick when a tick lasts a frame of the
// screen or longer, otherwise every so many ticks that a frame has passed, as the window paints
// (at 10 ms a tick and a frame of 16 ms: every second tick, 50 pictures a second).
export const FrameMilliseconds = 16;

export function paintInterval(tickMilliseconds, frame = FrameMilliseconds) {
  const interval = Math.max(1, tickMilliseconds);
  return interval * Math.ceil(frame / interval);
}
