// Runs before the game's module starts: the saved game's folder in the browser's persistent storage,
// the size the canvas is drawn at, and the background copy of the store after each frame.
Module.preRun = Module.preRun || [];
Module.preRun.push(function () {
  FS.mkdir('/data');
  FS.mount(IDBFS, {}, '/data');
  addRunDependency('gt-saved-game');
  FS.syncfs(true, function (err) {
    if (err) console.warn('ghosttracks: the saved game could not be read from the browser: ' + err);
    removeRunDependency('gt-saved-game');
  });
});

// The store commits at the end of each frame; a frame that changed a file in /data starts one copy to
// IndexedDB in the background, and a change during a copy is picked up by the next frame after it.
(function () {
  var copying = false;
  var copied = '';
  function stamp() {
    var s = '';
    var names = FS.readdir('/data');
    for (var i = 0; i < names.length; i++) {
      if (names[i] === '.' || names[i] === '..') continue;
      var st = FS.stat('/data/' + names[i]);
      s += names[i] + ':' + st.size + ':' + st.mtime.getTime() + ';';
    }
    return s;
  }
  Module.gtPersist = function () {
    if (copying) return;
    var now = stamp();
    if (now === copied) return;
    copying = true;
    FS.syncfs(false, function (err) {
      copying = false;
      if (err) console.warn('ghosttracks: the saved game could not be written to the browser: ' + err);
      else copied = now;
    });
  };
  Module.gtPersisted = function () { return !copying && stamp() === copied; };
})();
