// A modal box holds the keyboard as the window's message box does: Tab and Shift+Tab go round
// its own controls and never out of it, and when it closes the focus goes back where it was.

const DialogFocusable = 'button, input, select, textarea, a[href], [tabindex]:not([tabindex="-1"])';

function focusableInDialog(dialog) {
  const shown = (e) => !e.disabled && e.getClientRects().length > 0;
  return [...dialog.querySelectorAll(DialogFocusable)].filter(shown);
}

export function holdFocusInDialogs(doc) {
  doc.addEventListener("keydown", (event) => {
    if (event.key !== "Tab" || event.ctrlKey || event.altKey || event.metaKey) return;
    const dialog = doc.querySelector("dialog[open]:modal");
    if (!dialog) return;
    const inside = focusableInDialog(dialog);
    event.preventDefault();
    if (inside.length === 0) return;
    const at = inside.indexOf(doc.activeElement);
    const step = event.shiftKey ? -1 : 1;
    inside[(at + step + inside.length) % inside.length].focus();
  });
  // Opening a modal box moves the focus into it; where it was is kept until the box closes.
  const before = new WeakMap();
  doc.addEventListener(
    "focusin",
    (event) => {
      const dialog = event.target.closest?.("dialog[open]");
      if (dialog && !before.has(dialog) && event.relatedTarget && !dialog.contains(event.relatedTarget)) {
        before.set(dialog, event.relatedTarget);
      }
    },
    true,
  );
  doc.addEventListener(
    "close",
    (event) => {
      const dialog = event.target;
      const back = before.get(dialog);
      before.delete(dialog);
      if (back?.isConnected && !back.disabled) back.focus();
    },
    true,
  );
}
