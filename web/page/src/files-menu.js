// The export button's menu, a popup menu as a screen reader knows it: the button says it opens a
// menu and whether it is open; the items are a menu's items, one of them a check item. Arrow
// keys, Home and End move among them, Enter or Space chooses, Escape closes the menu and gives
// the focus back to the button, Tab or a click elsewhere closes it. Choosing an item closes the
// menu first, as a window's menu does, so that what the item does sees the page without it.

const FilesMenuId = "export-menu";

function filesMenuItem(doc, role, text) {
  const item = doc.createElement("button");
  item.type = "button";
  item.className = "export-menu-item";
  item.setAttribute("role", role);
  item.tabIndex = -1;
  item.textContent = text;
  return item;
}

// `entries()` gives, each time the menu opens, its entries in the page's language: { text, run }
// for an item, { text, checked, toggle } for the check item, null for a separator.
export function attachExportMenu(doc, button, entries) {
  button.setAttribute("aria-haspopup", "menu");
  button.setAttribute("aria-expanded", "false");
  button.setAttribute("aria-controls", FilesMenuId);
  let menu = null;

  const items = () => [...menu.querySelectorAll("[role^=menuitem]")];
  const focusItem = (index) => {
    const all = items();
    all[(index + all.length) % all.length].focus();
  };

  function close({ refocus }) {
    if (!menu) return;
    menu.remove();
    menu = null;
    button.setAttribute("aria-expanded", "false");
    doc.removeEventListener("pointerdown", onPointerDown, true);
    if (refocus) button.focus();
  }

  function onPointerDown(event) {
    if (!menu.contains(event.target) && !button.contains(event.target)) close({ refocus: false });
  }

  function onKey(event) {
    const all = items();
    const at = all.indexOf(doc.activeElement);
    const moves = { ArrowDown: at + 1, ArrowUp: at - 1, Home: 0, End: all.length - 1 };
    if (event.key in moves) {
      event.preventDefault();
      focusItem(moves[event.key]);
    } else if (event.key === "Escape") {
      event.preventDefault();
      event.stopPropagation();
      close({ refocus: true });
    } else if (event.key === "Tab") {
      close({ refocus: false });
    }
  }

  function build() {
    const list = doc.createElement("div");
    list.id = FilesMenuId;
    list.setAttribute("role", "menu");
    list.setAttribute("aria-label", button.textContent.replace("▼", "").trim());
    for (const entry of entries()) {
      if (entry === null) {
        const line = doc.createElement("div");
        line.setAttribute("role", "separator");
        list.append(line);
        continue;
      }
      const check = "checked" in entry;
      const item = filesMenuItem(doc, check ? "menuitemcheckbox" : "menuitem", entry.text);
      if (check) item.setAttribute("aria-checked", String(entry.checked));
      item.addEventListener("click", () => {
        close({ refocus: true });
        if (check) entry.toggle();
        else entry.run();
      });
      list.append(item);
    }
    list.addEventListener("keydown", onKey);
    return list;
  }

  function open(first) {
    if (menu) close({ refocus: false });
    menu = build();
    // In the window's own pixels, beside its panels, which would clip it.
    const frame = button.closest("#window") ?? doc.body;
    const origin = frame.getBoundingClientRect();
    const scale = origin.width / frame.offsetWidth || 1;
    const place = button.getBoundingClientRect();
    Object.assign(menu.style, {
      left: `${(place.left - origin.left) / scale}px`,
      top: `${(place.bottom - origin.top) / scale}px`,
    });
    frame.append(menu);
    button.setAttribute("aria-expanded", "true");
    doc.addEventListener("pointerdown", onPointerDown, true);
    focusItem(first);
  }

  button.addEventListener("click", () => (menu ? close({ refocus: true }) : open(0)));
  button.addEventListener("keydown", (event) => {
    if (event.key === "ArrowDown" || event.key === "ArrowUp") {
      event.preventDefault();
      open(event.key === "ArrowDown" ? 0 : -1);
    }
  });
  return { open: () => open(0), close: () => close({ refocus: false }), isOpen: () => menu !== null };
}
