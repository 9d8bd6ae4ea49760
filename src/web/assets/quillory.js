// Quillory's page: draws the program's windows from the state the program sends and sends back
// what the person does. It knows no window by name: everything comes from the window layer's
// description.
import { connect } from './connection.js';
import { setPagesFontOnLoad } from './frames.js';
import { listenToMessages } from './notices.js';
import { followThePen } from './pen.js';
import { applyChanges } from './screen.js';
import { listenToStatus } from './status.js';
import { followViewport } from './windows.js';

setPagesFontOnLoad();
listenToMessages();
listenToStatus();
followThePen();
followViewport();
connect(applyChanges);
