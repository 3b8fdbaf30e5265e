// Runs inside the guide's page once the page and its pictures have loaded (guide-page.sh puts
// it there) and writes what it finds at the page's end, in a pre element "guide-check", one
// line each: the counts first, then each fault, for the shell to read from the dumped page.
window.addEventListener('load', function () {
  var faults = [];
  var shown = function (text) { return String(text).slice(0, 80); };

  var pictures = document.images;
  for (var i = 0; i < pictures.length; i++) {
    if (!pictures[i].complete || pictures[i].naturalWidth === 0)
      faults.push('picture ' + (i + 1) + ' not shown: ' + shown(pictures[i].getAttribute('src')));
  }

  // Every attribute by which a page fetches something or leads somewhere: only the page's own
  // anchors and data inside the page may be named, and each anchor must be there.
  var named = ['href', 'src', 'srcset', 'poster', 'data', 'action', 'formaction', 'background',
               'longdesc', 'cite', 'manifest', 'xlink:href'];
  var links = 0;
  var everything = document.getElementsByTagName('*');
  for (var e = 0; e < everything.length; e++) {
    for (var n = 0; n < named.length; n++) {
      var value = everything[e].getAttribute(named[n]);
      if (value === null)
        continue;
      links++;
      var where = '<' + everything[e].tagName.toLowerCase() + ' ' + named[n] + '="' + shown(value) + '">';
      if (value.charAt(0) === '#') {
        if (!document.getElementById(decodeURIComponent(value.slice(1))))
          faults.push('anchor that leads nowhere: ' + where);
      } else if (value.indexOf('data:') !== 0) {
        faults.push('outside the page: ' + where);
      }
    }
    var style = everything[e].getAttribute('style') || '';
    if (/url\(\s*['"]?(?!data:)/.test(style))
      faults.push('outside the page, in a style: ' + shown(style));
  }
  for (var s = 0; s < document.styleSheets.length; s++) {
    var sheet = document.styleSheets[s];
    // A sheet from a file of its own is named by its link above; its rules cannot be read.
    if (sheet.href)
      continue;
    for (var r = 0; r < sheet.cssRules.length; r++) {
      var rule = sheet.cssRules[r].cssText;
      if (/url\(\s*['"]?(?!data:)/.test(rule) || /@import/.test(rule))
        faults.push('outside the page, in the style sheet: ' + shown(rule));
    }
  }
  // What the browser fetched besides the page: nothing, if the page holds all it shows.
  var fetched = performance.getEntriesByType('resource');
  for (var f = 0; f < fetched.length; f++) {
    if (fetched[f].name.indexOf('data:') !== 0)
      faults.push('fetched from outside the page: ' + shown(fetched[f].name));
  }

  // Nothing wider than the window: what is wider scrolls inside itself, not the page.
  var width = document.documentElement.scrollWidth;
  if (width > window.innerWidth)
    faults.push('the page is ' + width + ' pixels wide in a window of ' + window.innerWidth);

  var report = document.createElement('pre');
  report.id = 'guide-check';
  report.textContent = ['pictures ' + pictures.length, 'links ' + links, 'width ' + window.innerWidth]
                           .concat(faults).join('\n');
  document.body.appendChild(report);
});
