// What a screen reader reads of Verlanor in this page. Qt paints the
// program's windows into canvases, which say nothing; the program hands this
// script its accessible objects instead (platform/PageReading_wasm.cpp): the
// names, descriptions, values and announcements the desktop's screen readers
// get, each time they change. They are kept here as plain elements of the
// page, in the program's order, each over the place of its control, drawn
// nowhere and out of the mouse's way, which stays the program's:
// - the window is the page's main part; a page of the program is a region
//   named by its title, which is its heading; a box is a group; a button,
//   an entry field with its value, a picture and a line of text are what
//   they are on the web, each with the desktop's description;
// - the program's announcements go to a polite live region;
// - the page's focus follows the program's, and the keys pressed there are
//   the program's, as on the desktop (Tab goes through the program's own
//   order); a screen reader that moves the focus to another control moves
//   the program's there too, and its activation of a button presses it once.
'use strict';

// The page's line for screen readers tells how the program reads (texts.js,
// which page.js shows once loaded).
document.getElementById('lecteurs').dataset.text = 'readable';

window.verlanorReading = (() => {
    const kTags = {main: 'div', dialog: 'div', region: 'section', group: 'div', heading: 'h2', text: 'p',
                   img: 'div', button: 'button', field: 'input', none: 'div'};
    const kAriaRoles = {main: 'main', dialog: 'alertdialog', group: 'group', img: 'img'};
    // Named by a label of their own rather than by what they hold.
    const kLabelled = new Set(['main', 'dialog', 'region', 'group', 'img', 'field']);
    // Named by their text, which is what they hold.
    const kText = new Set(['heading', 'text', 'button']);
    // Keys whose default would act a second time beside the program.
    const kProgramKeys = new Set(['Enter', 'Tab', ' ', 'Escape']);

    const elements = new Map(); // each object's id -> its element
    let act = null; // the program's verlanorAct(id, what, text)
    let root = null, live = null;
    let programFocus = 0; // the id of the control with the program's focus
    let followed = true; // whether the page's focus has gone there since
    const pressed = new Set(); // the keys held down that the program was given

    function attribute(element, name, value)
    {
        if (value === undefined || value === null || value === '' || value === false) {
            if (element.hasAttribute(name))
                element.removeAttribute(name);
        } else if (element.getAttribute(name) !== String(value)) {
            element.setAttribute(name, String(value));
        }
    }

    function make(node)
    {
        const element = document.createElement(kTags[node.r] || 'div');
        element.dataset.role = node.r;
        element.dataset.id = node.i;
        attribute(element, 'role', kAriaRoles[node.r]);
        if (node.r === 'button')
            element.type = 'button';
        if (node.r === 'field') {
            element.type = 'text';
            element.autocomplete = 'off';
            element.spellcheck = false;
            // What a touch screen's keyboard types here is the program's
            // field's text; Safari zooms the page in on a field that takes
            // the focus with a text under 16 px.
            element.style.fontSize = '16px';
        }
        if (node.r === 'dialog')
            attribute(element, 'aria-modal', 'true');
        Object.assign(element.style, {position: 'absolute', margin: '0', padding: '0', border: '0',
                                      boxSizing: 'border-box'});
        return element;
    }

    // Only what changed is written, so that a screen reader is told of
    // nothing else.
    function fill(element, node, origin)
    {
        attribute(element, 'aria-label', kLabelled.has(node.r) ? node.n : null);
        if (kText.has(node.r) && element.textContent !== node.n)
            element.textContent = node.n;
        attribute(element, 'aria-description', node.d);
        if (node.r === 'field' && element.value !== node.v)
            element.value = node.v;
        // A control that the program never gives the focus (a switch) stays
        // out of the browser's Tab order; a screen reader still reaches and
        // activates it.
        if (node.r === 'button' || node.r === 'field')
            attribute(element, 'tabindex', node.f ? null : '-1');
        element.dataset.press = node.p ? '1' : '';
        const place = {left: node.x - origin.x, top: node.y - origin.y, width: node.w, height: node.h};
        for (const [name, value] of Object.entries(place))
            if (element.style[name] !== `${value}px`)
                element.style[name] = `${value}px`;
    }

    function place(parent, nodes, origin, seen)
    {
        // What has gone leaves first, so that the elements that stay keep
        // their place among the new ones and are never moved: a browser
        // takes a moved element for a new one, and a screen reader reading
        // there loses its place (the next switch found again the one before).
        const staying = new Set(nodes.map(node => String(node.i)));
        for (const child of [...parent.children])
            if (!staying.has(child.dataset.id))
                child.remove();
        nodes.forEach((node, index) => {
            let element = elements.get(node.i);
            if (element && element.dataset.role !== node.r) {
                element.remove();
                element = null;
            }
            if (!element) {
                element = make(node);
                elements.set(node.i, element);
            }
            seen.add(node.i);
            if (parent.children[index] !== element)
                parent.insertBefore(element, parent.children[index] || null);
            fill(element, node, origin);
            if (!kText.has(node.r) && node.r !== 'field')
                place(element, node.c || [], node, seen);
        });
    }

    // Qt's browser platform keeps an entry element of its own (unnamed,
    // beside the windows), which takes the page's focus at each move of the
    // program's focus and at each key let go in an entry field: a screen
    // reader would hear the focus leave and come back each time. The keys
    // reach the program from here, so it is kept out of the focus and of
    // what screen readers read.
    function quietQtEntry()
    {
        for (const entry of document.body.querySelectorAll(':scope > input:not([disabled])')) {
            entry.disabled = true;
            attribute(entry, 'aria-hidden', 'true');
            // Qt moves it to the focused field, where, as wide as any entry,
            // it would widen a page that scrolls (a phone's) past the window.
            entry.style.display = 'none';
        }
    }

    function follow()
    {
        const element = elements.get(programFocus);
        if (followed || !element)
            return;
        followed = true;
        if (document.activeElement !== element)
            element.focus({preventScroll: true});
    }

    // The program's tree: {windows: [node...], focus: id}; each node {i: id,
    // r: role, n: name, d: description, v: value, f: takes the focus, p:
    // pressed by activation, x, y, w, h: its place, c: [node...]}.
    function update(json)
    {
        quietQtEntry();
        const tree = JSON.parse(json);
        const seen = new Set();
        place(root, tree.windows, {x: 0, y: 0}, seen);
        for (const [id, element] of elements)
            if (!seen.has(id)) {
                element.remove();
                elements.delete(id);
            }
        // The page's focus moves when the program's does, not otherwise: a
        // screen reader may have left it on a switch.
        if (tree.focus !== programFocus)
            focus(tree.focus);
        else
            follow(); // once the control's element is there
    }

    function focus(id)
    {
        programFocus = id;
        followed = false;
        follow();
    }

    // Each announcement is a new line of the live region, so that the same
    // words are spoken again when they are announced again.
    function announce(text)
    {
        const line = document.createElement('p');
        line.textContent = text;
        live.replaceChildren(line);
    }

    // The program's windows, where Qt takes the keys of whatever control has
    // its focus.
    function programWindow()
    {
        const host = document.getElementById('ecran').querySelector('#qt-shadow-container');
        return host && host.shadowRoot ? host.shadowRoot.querySelector('.qt-window') : null;
    }

    function onKey(event)
    {
        // A key on another control is the browser's own there, such as a
        // switch's activation, but for Escape, which closes the page shown
        // wherever the program's focus is, as on the desktop. A key let go
        // is the program's where it was pressed for the program, wherever
        // the focus has gone since.
        const target = programWindow();
        const forProgram = event.type === 'keyup' ? pressed.delete(event.code)
                                                  : event.target === elements.get(programFocus) || event.key === 'Escape';
        if (!target || !forProgram)
            return;
        if (event.type === 'keydown')
            pressed.add(event.code);
        const handled = !target.dispatchEvent(new KeyboardEvent(event.type, event));
        const typed = event.key.length === 1 && !event.ctrlKey && !event.metaKey && !event.altKey;
        if (handled || typed || kProgramKeys.has(event.key))
            event.preventDefault();
        event.stopPropagation();
        // The program has dealt with the key already; its field's text, which
        // typing on the page (a touch screen's keyboard) goes on from, is
        // wanted here now, not once the program's turn is over.
        if (event.type === 'keydown')
            act(programFocus, 'read', '');
    }

    function connect(programAct)
    {
        act = programAct;
        root = document.createElement('div');
        root.id = 'programme';
        // On the page, as the program's screen is, so that each element
        // stays over its control where the page scrolls (a phone's): a
        // browser brings the focused field into view above its on-screen
        // keyboard where its element lies.
        Object.assign(root.style, {position: 'absolute', left: '0', top: '0', width: '0', height: '0',
                                   opacity: '0', pointerEvents: 'none', zIndex: '-1'});
        // A plain section, which Orca speaks however many other changes come
        // with it (a page's opening adds the page's elements); with the
        // status role it passes over a change that comes among others.
        live = document.createElement('div');
        live.className = 'lecteurs';
        live.setAttribute('aria-live', 'polite');
        document.body.append(root, live);
        // The page's focus stays here: where it lands elsewhere (Qt's canvas
        // clicked, say), it comes back once Qt is done, to the control that
        // has the program's focus, else to the element that had it.
        document.addEventListener('focusin', event => {
            if (root.contains(event.target))
                return;
            quietQtEntry();
            const had = root.contains(event.relatedTarget) ? event.relatedTarget : null;
            queueMicrotask(() => {
                const element = elements.get(programFocus) || had;
                if (!root.contains(document.activeElement) && element)
                    element.focus({preventScroll: true});
            });
        }, true);
        root.addEventListener('keydown', onKey);
        root.addEventListener('keyup', onKey);
        root.addEventListener('focusin', event => {
            const id = Number(event.target.dataset.id);
            if (id && id !== programFocus)
                act(id, 'focus', '');
        });
        root.addEventListener('click', event => {
            const element = event.target.closest('[data-press="1"]');
            if (element) {
                event.preventDefault();
                act(Number(element.dataset.id), 'press', '');
            }
        });
        root.addEventListener('input', event => {
            if (event.target.dataset.role === 'field')
                act(Number(event.target.dataset.id), 'text', event.target.value);
        });
    }

    // Qt's screen, its canvases and the focus Qt gives them say nothing,
    // from the start: the program is read here instead.
    document.addEventListener('DOMContentLoaded', () => {
        const screen = document.getElementById('ecran');
        screen.removeAttribute('aria-label');
        screen.removeAttribute('aria-describedby');
        screen.setAttribute('aria-hidden', 'true');
    });

    return {connect, update, focus, announce};
})();
